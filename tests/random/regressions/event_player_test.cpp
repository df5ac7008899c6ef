/*
 * Plays short event lists against the demo's main window and checks what the window shows
 * afterwards. A row pairs a list in its text form with a predicate over the children, the bar or
 * the width field. The list is parsed and played in order, and pending events are processed before
 * the predicate reads anything. A second suite shares the row type and the fixture but opens a
 * child's window menu first, so its rows check what an event does while that menu is up.
 */
#include "demo_fixture.h"
#include "demo_invariants.h"
#include "event_player.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <ostream>

using namespace rizeriveva;
using namespace demo;

namespace {

// Each kind of event does to the demonstration what its user would see it do; a random
// driver whose clicks missed their targets would check nothing.
struct PlayerCase {
    const char* Name;
    const char* Events;
    std::function<bool()> Holds;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name where it
// would otherwise dump the struct's bytes.
void PrintTo(const PlayerCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Indices shift when a child closes: with A at 0 and B at 1, closing A leaves B at 0. Predicates
// that compare a caption test the count first, so that && stops them from asking for a child that
// is not there.
TCustomForm* Child(int Index) {
    return DemoMain->MDIChildren(Index);
}

std::string FieldText() {
    return WidthField()->findChild<QLineEdit*>()->text().toStdString();
}

// DemoTest already brings in the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class EventPlayerTest : public DemoTest, public ::testing::WithParamInterface<PlayerCase> {};

TEST_P(EventPlayerTest, TheEventReachesItsTarget) {
    MessageBoxAnswerer Answerer;
    EventPlayer Player(12, Answerer);
    for (const RandomEvent& Event : ParseEvents(GetParam().Events))
        Player.Play(Event);
    ProcessEvents();
    EXPECT_TRUE(GetParam().Holds());
}

// In these lists the first number of NewChild picks the kind, 0 for "Child A" and 1 for "Child B".
// The second number of TitleBarButton picks the button: 0 closes, 1 minimizes, 2 maximizes, 3
// restores, and 4, used further down, opens the window menu.
const PlayerCase kPlayerCases[] = {
    {"NewChildOpensOneOfItsKind", "NewChild 1 0\n",
     [] {
         return DemoMain->MDIChildCount() == 1 && Child(0)->Caption() == "Child B";
     }},
    {"CloseBoxClosesTheChild", "NewChild 0 0\nNewChild 1 0\nTitleBarButton 0 0\n",
     [] {
         // The count alone would also hold if the wrong child had closed; the caption shows that B
         // is the one left.
         return DemoMain->MDIChildCount() == 1 && Child(0)->Caption() == "Child B";
     }},
    {"MinimizeBoxMinimizes", "NewChild 0 0\nTitleBarButton 0 1\n",
     [] {
         return Child(0)->WindowState() == wsMinimized;
     }},
    {"MaximizeBoxMaximizes", "NewChild 0 0\nTitleBarButton 0 2\n",
     [] {
         return Child(0)->WindowState() == wsMaximized;
     }},
    {"RestoreBoxRestoresAMinimizedChild",
     "NewChild 0 0\nTitleBarButton 0 1\nProcessEvents 0 0\nTitleBarButton 0 3\n",
     [] {
         return Child(0)->WindowState() == wsNormal;
     }},
    {"DoubleClickOnTheTitleMaximizes", "NewChild 0 0\nDoubleClickTitle 0 0\n",
     [] {
         return Child(0)->WindowState() == wsMaximized;
     }},
    {"ClickOnTheTitleActivates", "NewChild 0 0\nNewChild 1 0\nClickTitleBar 0 0\n",
     [] {
         // B was opened last and so is the active one; A can be active here only if the click
         // reached it.
         return Child(0)->Active();
     }},
    {"ClickIntoAChildActivatesIt", "NewChild 0 0\nNewChild 1 0\nClickIntoChild 0 0\n",
     [] {
         return Child(0)->Active();
     }},
    {"TaskButtonActivates", "NewChild 0 0\nNewChild 1 0\nClickTaskButton 0 0\n",
     [] {
         return Child(0)->Active();
     }},
    {"CtrlF4ClosesTheActiveChild", "NewChild 0 0\nNewChild 1 0\nKey 0 0\n",
     [] {
         return DemoMain->MDIChildCount() == 1 && Child(0)->Caption() == "Child A";
     }},
    {"CtrlF6GoesToAnotherChild", "NewChild 0 0\nNewChild 1 0\nKey 1 0\n",
     [] {
         return Child(0)->Active();
     }},
    {"CtrlShiftTabGoesToAnotherChild", "NewChild 0 0\nNewChild 1 0\nKey 4 0\n",
     [] {
         return Child(0)->Active();
     }},
    {"CheckBoxClickUnticks", "ClickCheckBox 0 0\n",
     [] {
         // Both ends are checked, since a box that lost its tick would not show that the bar
         // followed it.
         return !DemoMain->FlatButtonsChk->Checked() && !Bar()->FlatButtons();
     }},
    {"SpaceOnCheckBoxUnticks", "SpaceOnCheckBox 1 0\n",
     [] {
         return !DemoMain->HotGlyphsChk->Checked() && !Bar()->UseHotGlyphs();
     }},
    {"TypedWidthReachesTheBar", "FieldType 0 0 \"-1073741824\"\n",
     [] {
         return Bar()->ButtonWidth() == -1073741824;
     }},
    {"PastedWidthReachesTheBar", "FieldPaste 0 0 \"2147483647\"\n",
     [] {
         return Bar()->ButtonWidth() == 2147483647;
     }},
    {"UpKeyInTheFieldSteps", "FieldKey 8 0\n",
     [] {
         return FieldText() == "201";
     }},
    {"ArrowButtonsStep", "FieldArrow 1 0\nFieldArrow 1 0\nFieldArrow 0 0\n",
     [] {
         // The field starts at 200: two steps down give 198, and one step up gives 199, so both
         // arrows must have worked.
         return FieldText() == "199";
     }},
    {"ResizeReachesTheBar", "ResizeMain 400 300\n",
     [] {
         return Bar()->Width() < 688;
     }},
    {"ClickAtFindsTheNewChildButton", "ClickAt 394 66\n",
     [] {
         // The event names a point and no target, so this row depends on where the demo's layout
         // puts the button.
         return DemoMain->MDIChildCount() == 1 && Child(0)->Caption() == "Child C";
     }},
};

INSTANTIATE_TEST_SUITE_P(EventPlayer, EventPlayerTest, ::testing::ValuesIn(kPlayerCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// While a child's window menu is open, the display hands every click and key to the menu: a
// click elsewhere only closes it. A driver that clicked past it would reach states that no
// user can. Each case opens the menu of the active child B (A stands behind it), then plays
// its event.
class OpenWindowMenuTest : public EventPlayerTest {};

// Each condition guards something that a row's event would change if it got past the menu: the
// number of children, the active child, the window states, the tick and the field's 200.
bool MenuClosedAndNothingElse() {
    return !QApplication::activePopupWidget() && DemoMain->MDIChildCount() == 2 &&
           Child(1)->Active() && Child(1)->WindowState() == wsNormal &&
           Child(0)->WindowState() == wsNormal && DemoMain->FlatButtonsChk->Checked() &&
           FieldText() == "200";
}

TEST_P(OpenWindowMenuTest, TheMenuTakesTheEvent) {
    MessageBoxAnswerer Answerer;
    EventPlayer Player(12, Answerer);
    for (const RandomEvent& Event : ParseEvents("NewChild 0 0\nNewChild 1 0\nTitleBarButton 1 4\n"))
        Player.Play(Event);
    // An assertion that ends the test, because without an open menu the events below would simply
    // reach their targets and prove nothing.
    ASSERT_TRUE(QApplication::activePopupWidget()) << "the window menu did not open";
    for (const RandomEvent& Event : ParseEvents(GetParam().Events))
        Player.Play(Event);
    ProcessEvents();
    EXPECT_TRUE(GetParam().Holds()) << DescribeBar();
}

const PlayerCase kOpenMenuCases[] = {
    {"ClickOnAnotherTaskButton", "ClickTaskButton 0 0\n", MenuClosedAndNothingElse},
    {"ClickOnNewChild", "NewChild 2 0\n", MenuClosedAndNothingElse},
    {"ClickOnACheckBox", "ClickCheckBox 0 0\n", MenuClosedAndNothingElse},
    {"ClickOnTheFieldsArrow", "FieldArrow 0 0\n", MenuClosedAndNothingElse},
    {"ClickOnTheOtherChildsMinimizeBox", "TitleBarButton 0 1\n", MenuClosedAndNothingElse},
    {"DoubleClickOnTheOtherChildsTitle", "DoubleClickTitle 0 0\n",
     [] {
         // The first click only closes the menu; the second one, a double click's second
         // press, activates A and maximizes nothing, as it does on an X display.
         return !QApplication::activePopupWidget() && Child(0)->Active() &&
                Child(0)->WindowState() == wsNormal && Child(1)->WindowState() == wsNormal;
     }},
    {"DigitTypedIntoTheField", "FieldKey 12 0\n", MenuClosedAndNothingElse},
    {"EscapeClosesTheMenu", "Key 17 0\n", MenuClosedAndNothingElse},
    {"TheMenusMinimizeKey", "TypeText 0 0 \"n\"\n",
     [] {
         // The letter has to be taken by the open menu as the key of its minimize entry; B, whose
         // menu it is, then minimizes.
         return !QApplication::activePopupWidget() && Child(1)->WindowState() == wsMinimized;
     }},
};

INSTANTIATE_TEST_SUITE_P(EventPlayer, OpenWindowMenuTest, ::testing::ValuesIn(kOpenMenuCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
