/*
 * Checks when a task bar button offers its window's full title as a tool tip and as its accessible
 * description. One test crosses caption hints, title length and the bar's own tip with both looks;
 * the other keeps one subwindow and changes width, title and look in turn. Both settle pending
 * events after a change before they look at the button again.
 */
#include "../support/tool_tip.h"
#include "face_fixture.h"

#include <QAccessible>
#include <QTest>

#include <string>

namespace {

using FaceCaptionHintsTest = FaceTest;

// Moves the mouse to the button's centre and handles the resulting events before asking for the
// tip.
QString TipOver(QWidget* Button) {
    QTest::mouseMove(Button, Button->rect().center());
    QApplication::processEvents();
    return ToolTipShownOver(Button);
}

QString DescriptionOf(QWidget* Button) {
    return QAccessible::queryAccessibleInterface(Button)->text(QAccessible::Description);
}

// The ampersand must come back in the tip exactly as written.
const QString LongTitle = QStringLiteral("Salt & Pepper, the whole long title.txt");

// Both looks cut captions their own way; the tip says what the look cut.
TEST_F(FaceCaptionHintsTest, ACutTitleIsTheTipOnlyWhileTheBarAsksForIt) {
    const struct {
        const char* Name;
        bool CaptionHints;
        bool Long;
        const char* BarTip;
        // When false, the bar's own tip is expected, which may be empty.
        bool TipIsTitle;
    } Cases[] = {
        {"cut, on", true, true, "", true},
        {"cut, on, over the bar's tip", true, true, "Open windows", true},
        {"fits, on", true, false, "", false},
        {"fits, on, the bar's tip as before", true, false, "Open windows", false},
        {"cut, off", false, true, "", false},
        {"cut, off, the bar's tip as before", false, true, "Open windows", false},
    };
    Bar->attachMdiArea(Area);
    // Narrow enough to cut LongTitle, yet wide enough for "A".
    Bar->setButtonWidth(70);
    for (bool Classic : {false, true})
        for (const auto& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + (Classic ? ", classic" : ", styled"));
            Bar->setClassicLook(Classic);
            Bar->setToolTip(QString::fromUtf8(Case.BarTip));
            Bar->setCaptionHints(Case.CaptionHints);
            const QString Title = Case.Long ? LongTitle : QStringLiteral("A");
            QMdiSubWindow* Sub = NewSubWindow(Title);
            ASSERT_EQ(Bar->count(), 1);
            const QString Expected = Case.TipIsTitle ? Title : QString::fromUtf8(Case.BarTip);
            EXPECT_EQ(TipOver(ButtonWidget(0)), Expected);
            // Unlike the tip, the description does not fall back to the bar's tip: it stays empty
            // unless the title is cut and hints are on.
            EXPECT_EQ(DescriptionOf(ButtonWidget(0)), Case.TipIsTitle ? Title : QString());
            // Removes the button too, so the next round again finds exactly one, at index 0.
            delete Sub;
            Settle();
        }
}

TEST_F(FaceCaptionHintsTest, TheTipFollowsTheTitleTheWidthAndTheLook) {
    Bar->attachMdiArea(Area);
    Bar->setCaptionHints(true);
    QMdiSubWindow* Sub = NewSubWindow("Notes.txt");
    EXPECT_EQ(TipOver(ButtonWidget(0)), QString()) << "a wide button shows it whole";
    // Narrowing alone must bring the tip, with the title unchanged.
    Bar->setButtonWidth(40);
    Settle();
    EXPECT_EQ(TipOver(ButtonWidget(0)), "Notes.txt");
    Sub->widget()->setWindowTitle("Renamed to another long title.txt");
    Settle();
    EXPECT_EQ(TipOver(ButtonWidget(0)), "Renamed to another long title.txt");
    // A title that fits again must take the tip away.
    Sub->widget()->setWindowTitle("B");
    Settle();
    EXPECT_EQ(TipOver(ButtonWidget(0)), QString());
    Bar->setClassicLook(true);
    Sub->widget()->setWindowTitle(LongTitle);
    Settle();
    EXPECT_EQ(TipOver(ButtonWidget(0)), LongTitle);
}

} // namespace
