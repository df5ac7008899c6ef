/*
 * Checks when a task button offers its own caption as the hint: the caption must be cut short and
 * the bar's CaptionHints switch on; otherwise the bar's hint, if it shows one, comes through. The
 * checks move the mouse over the button and read the tip that appears, and the table test also
 * reads the accessible description.
 */
#include "task_bar_fixture.h"
#include "tool_tip.h"

#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAccessible>

using namespace rizeriveva;

namespace {

using TaskBarCaptionHints = TaskBarTest;

QString TipOver(TControl* Control) {
    MouseMove(Control);
    return ToolTipShownOver(detail::WidgetOf(Control));
}

QString DescriptionOf(TControl* Control) {
    return QAccessible::queryAccessibleInterface(detail::WidgetOf(Control))
        ->text(QAccessible::Description);
}

// The caption doubles its '&' to show a literal one; tip and description are expected with a
// single '&', hence the second string.
const char* const LongCaption = "Salt && Pepper, the whole long title";
const char* const ReadLong = "Salt & Pepper, the whole long title";

TEST_F(TaskBarCaptionHints, ACutCaptionIsTheHintOnlyWhileTheBarAsksForIt) {
    const struct {
        const char* Name;
        bool CaptionHints;
        const char* Caption;
        const char* BarHint; // shown by the bar itself where not null
        const char* Tip;
        const char* Description;
    } Cases[] = {
        {"cut, on", true, LongCaption, nullptr, ReadLong, ReadLong},
        {"cut, on, over the bar's hint", true, LongCaption, "Open windows", ReadLong, ReadLong},
        {"fits, on", true, "A", nullptr, "", ""},
        {"fits, on, the bar's hint as before", true, "A", "Open windows", "Open windows", ""},
        {"cut, off", false, LongCaption, nullptr, "", ""},
        {"cut, off, the bar's hint as before", false, LongCaption, "Open windows", "Open windows",
         ""},
    };
    // Narrow enough to cut LongCaption, while "A" still fits.
    Bar->SetButtonWidth(60);
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Bar->SetShowHint(Case.BarHint != nullptr);
        Bar->SetHint(Case.BarHint ? Case.BarHint : "");
        Bar->SetCaptionHints(Case.CaptionHints);
        TForm* Window = NewChild(Case.Caption);
        Bar->AddButton(Window, Case.Caption, -1);
        THZTaskButton* Button = ButtonOf(Window);
        ASSERT_NE(Button, nullptr);
        // Compares addresses, not text, which works because the rows with a cut caption hold the
        // LongCaption pointer itself.
        EXPECT_EQ(Button->CaptionElided(), Case.Caption == LongCaption);
        EXPECT_EQ(TipOver(Button), QString::fromUtf8(Case.Tip));
        EXPECT_EQ(DescriptionOf(Button), QString::fromUtf8(Case.Description));
        delete Window;
        // Moves the mouse off the buttons, so that the next row's TipOver enters its new button
        // from outside.
        HoverEmptyBar();
    }
}

// The hint follows what cuts the caption: the room the bar gives, the caption and the switch.
TEST_F(TaskBarCaptionHints, TheHintFollowsTheRoomTheCaptionAndTheSwitch) {
    Bar->SetCaptionHints(true);
    TForm* Window = NewChild(LongCaption);
    Bar->AddButton(Window, LongCaption, -1);
    THZTaskButton* Button = ButtonOf(Window);
    // At the starting width the caption fits, so the switch alone gives no hint.
    EXPECT_EQ(TipOver(Button), "");
    Bar->SetButtonWidth(60);
    EXPECT_EQ(TipOver(Button), ReadLong);
    Bar->SetButtonCaption(Window, "Another long title of a window");
    EXPECT_EQ(TipOver(Button), "Another long title of a window");
    Bar->SetCaptionHints(false);
    EXPECT_EQ(TipOver(Button), "");
    EXPECT_TRUE(Button->ParentShowHint()) << "the button follows the bar again";
}

} // namespace
