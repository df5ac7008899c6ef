/*
 * Drives speed buttons on a shown form with mouse and key input and checks which button of a group
 * ends up down, how often A clicks and how often the panel's controls hear of a press. A fixture
 * builds the form, its panels and buttons; a table then gives the button that is down at the
 * start, an action and the outcome, and one parameterised test runs each row. Separate tests on
 * the same fixture cover the shortcut key and a button held by the mouse. The form has to be
 * active before keys are sent.
 */
#include "gui_test.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/MouseTracking.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <QAccessible>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>

using namespace rizeriveva;

namespace {

// Counts the button-pressed notifications of group 1 that reach it.
class TListeningButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    // The buttons under test are of this class too, so the call to the base class has to stay:
    // they must still behave as speed buttons while they count.
    void CMButtonPressed(int GroupIndex, TControl* Sender) override {
        if (GroupIndex == 1)
            ++Notifications;
        TSpeedButton::CMButtonPressed(GroupIndex, Sender);
    }
    int Notifications = 0;
};

// A panel with the speed buttons A, B and C of group 1 and a button of group 2 that is down and
// listens; another panel with a button D of group 1 that is down. The form is shown and active.
struct SpeedButtonPress : GuiTest {
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(200, 100, 400, 200);
        Panel = NewPanel(10);
        OtherPanel = NewPanel(80);
        A = NewButton(Panel, "A", 5, 1);
        B = NewButton(Panel, "B", 40, 1);
        C = NewButton(Panel, "C", 75, 1);
        Listener = NewButton(Panel, "Listener", 200, 2);
        // Being down in group 2, it shows whether a press in group 1 wrongly raises a button of
        // another group.
        Listener->SetDown(true);
        D = NewButton(OtherPanel, "D", 5, 1);
        // Shares group 1 with A, B and C but not their parent, so it shows that the group ends at
        // the panel.
        D->SetDown(true);
        A->SetCaption("&A"); // Alt+A clicks it
        A->OnClick = [this](TObject*) {
            ++Clicks;
        };
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    }

    TPanel* NewPanel(int Top) {
        auto* Result = new TPanel(Form);
        Result->SetBounds(10, Top, 300, 40);
        Result->SetParent(Form);
        return Result;
    }

    TListeningButton* NewButton(TPanel* Parent, const String& Name, int Left, int GroupIndex) {
        auto* Button = new TListeningButton(Form);
        Button->SetName(Name);
        Button->SetBounds(Left, 9, 30, 22);
        Button->SetGroupIndex(GroupIndex);
        Button->SetParent(Parent);
        return Button;
    }

    // Adds a new button of group 1 to the panel, giving it its group before or after its parent.
    void AddButton(bool GroupFirst) {
        auto* Button = new TSpeedButton(Form);
        Button->SetBounds(110, 9, 30, 22);
        if (GroupFirst)
            Button->SetGroupIndex(1);
        Button->SetParent(Panel);
        if (!GroupFirst)
            Button->SetGroupIndex(1);
        EXPECT_FALSE(Button->Down());
    }

    // A point in A's own coordinates, 6 pixels below its lower edge: for a button of 30 by 22 it
    // is (15, 28). A starts at 9 in a panel 40 high, so the point lies at 37, over the panel but
    // over no button.
    QPoint Outside() const { return QPoint(A->Width() / 2, A->Height() + 6); }

    TForm* Form = nullptr;
    TPanel* Panel = nullptr;
    TPanel* OtherPanel = nullptr;
    TListeningButton *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
    TListeningButton* Listener = nullptr;
    int Clicks = 0;
};

struct PressCase {
    const char* Name;
    bool AllowAllUp;
    const char* DownBefore; // which of A, B and C is down before, if any
    // Takes the fixture as a parameter because the table is built before any fixture exists.
    std::function<void(SpeedButtonPress&)> Act;
    const char* DownAfter;
    int ClicksOnA;
    int Notifications; // group-1 button-pressed notifications that the panel's controls got
};

void PrintTo(const PressCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class PressAndGroupRules : public SpeedButtonPress,
                           public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressAndGroupRules, DownStateClicksAndNotifications) {
    const PressCase& Case = GetParam();
    for (TSpeedButton* Button : {A, B, C})
        Button->SetAllowAllUp(Case.AllowAllUp);
    for (TSpeedButton* Button : {A, B, C})
        if (Button->Name() == Case.DownBefore)
            Button->SetDown(true);
    // Putting a button down above sends a notification of its own, so the count starts again here
    // and covers the action alone.
    Listener->Notifications = 0;
    MouseMove(Listener); // the mouse starts away from A

    Case.Act(*this);
    ProcessEvents();

    for (TSpeedButton* Button : {A, B, C}) {
        SCOPED_TRACE(Button->Name());
        const bool ShouldBeDown = Button->Name() == Case.DownAfter;
        EXPECT_EQ(Button->Down(), ShouldBeDown);
        // A button left in bsDown would mean a press that never ended, so even an up button's
        // exact state is checked.
        EXPECT_EQ(Button->State(), ShouldBeDown ? bsExclusive : bsUp);
        EXPECT_FALSE(Button->Dragging());
    }
    EXPECT_TRUE(D->Down()) << "a button of another parent";
    EXPECT_TRUE(Listener->Down()) << "a button of another group";
    EXPECT_EQ(Clicks, Case.ClicksOnA);
    // Listener sits on the same panel, so it hears group 1 although its own group is 2. One
    // notification covers a whole change, such as A going down and B going up.
    EXPECT_EQ(Listener->Notifications, Case.Notifications);
    // A press that ends outside the button must give up the mouse capture too, or later mouse
    // input would keep going to that button.
    EXPECT_EQ(detail::MouseTracking::CaptureControl(), nullptr);
}

void ClickA(SpeedButtonPress& T) {
    MouseMove(T.A);
    MouseClick(T.A);
}

// To read a row: with B down and AllowAllUp false, ClickA leaves A down, with one click and one
// notification. Clicking A while it is down still counts as a click but notifies nobody, whether
// AllowAllUp then raises it or not. SetDown changes the state without a click, and the keys click
// without changing the state.
const PressCase kPressCases[] = {
    {"ClickOnAnUpButtonPutsItDownAndRaisesTheOther", false, "B", ClickA, "A", 1, 1},
    {"ClickOnAnUpButtonWithNoneDown", false, "", ClickA, "A", 1, 1},
    {"ClickOnTheDownButtonKeepsItDownAndStillClicks", false, "A", ClickA, "A", 1, 0},
    {"ClickOnTheDownButtonWithAllowAllUpRaisesIt", true, "A", ClickA, "", 1, 0},
    {"ReleaseOutsideChangesNothingAndDoesNotClick", false, "B",
     [](SpeedButtonPress& T) {
         MouseMove(T.A);
         MousePress(T.A);
         MouseMove(T.A, T.Outside());
         MouseRelease(T.A, T.Outside());
     },
     "B", 0, 0},
    {"ReleaseOverAnotherButtonOfTheGroupChangesNothing", false, "B",
     [](SpeedButtonPress& T) {
         MouseMove(T.A);
         MousePress(T.A);
         MouseMove(T.A, CentreIn(T.A, T.C));
         MouseRelease(T.A, CentreIn(T.A, T.C));
     },
     "B", 0, 0},
    {"ReleaseOutsideTheDownButtonKeepsItDown", false, "A",
     [](SpeedButtonPress& T) {
         MouseMove(T.A);
         MousePress(T.A);
         // No move comes before this release, so the button has to learn from the release itself
         // that the mouse is outside.
         MouseRelease(T.A, T.Outside());
     },
     "A", 0, 0},
    {"MovingOutAndBackInBeforeTheReleaseStillClicks", false, "B",
     [](SpeedButtonPress& T) {
         MouseMove(T.A);
         MousePress(T.A);
         MouseMove(T.A, T.Outside());
         MouseMove(T.A, QPoint(3, 3));
         MouseRelease(T.A, QPoint(3, 3));
     },
     "A", 1, 1},
    {"DownFalseOnTheDownButtonIsRefused", false, "A",
     [](SpeedButtonPress& T) { T.A->SetDown(false); }, "A", 0, 0},
    {"DownFalseWithAllowAllUpRaisesIt", true, "A", [](SpeedButtonPress& T) { T.A->SetDown(false); },
     "", 0, 0},
    {"DownTrueRaisesTheOtherDownButtonOfTheSameParentOnly", false, "B",
     [](SpeedButtonPress& T) { T.A->SetDown(true); }, "A", 0, 1},
    {"DownTrueOnTheDownButtonDoesNothing", false, "A",
     [](SpeedButtonPress& T) { T.A->SetDown(true); }, "A", 0, 0},
    {"ANewButtonJoiningTheGroupBeforeItsParentChangesNothing", false, "A",
     [](SpeedButtonPress& T) { T.AddButton(true); }, "A", 0, 0},
    {"ANewButtonJoiningTheGroupAfterItsParentChangesNothing", false, "A",
     [](SpeedButtonPress& T) { T.AddButton(false); }, "A", 0, 0},
    {"TheAcceleratorClicksWithoutChangingDown", false, "B",
     [](SpeedButtonPress& T) {
         // The key goes to the form's widget, not to A, so it has to find its way to the button
         // from there.
         QTest::keyClick(detail::WidgetOf(T.Form), Qt::Key_A, Qt::AltModifier);
     },
     "B", 1, 0},
    {"TheShortCutClicksWithoutChangingDown", false, "B",
     [](SpeedButtonPress& T) {
         T.A->SetShortCut(ShortCut('K', ssCtrl | ssShift));
         QTest::keyClick(detail::WidgetOf(T.Form), Qt::Key_K,
                         Qt::ControlModifier | Qt::ShiftModifier);
     },
     "B", 1, 0},
    {"TheShortCutOfTheDownButtonClicksAndKeepsItDown", true, "A",
     [](SpeedButtonPress& T) {
         // vkF1 + 1 is F2, the key sent below. AllowAllUp is true in this row, so a mouse click
         // would raise A; its staying down shows that the key clicks without toggling.
         T.A->SetShortCut(ShortCut(vkF1 + 1, ssAlt));
         QTest::keyClick(detail::WidgetOf(T.Form), Qt::Key_F2, Qt::AltModifier);
     },
     "A", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(SpeedButton, PressAndGroupRules, ::testing::ValuesIn(kPressCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Returns the keys that assistive tools are told for pressing the button. The marker text keeps a
// missing interface apart from a button without keys, which gives an empty list.
QStringList KeyBindings(TSpeedButton* Button) {
    QAccessibleInterface* Interface =
        QAccessible::queryAccessibleInterface(detail::WidgetOf(Button));
    QAccessibleActionInterface* Actions = Interface ? Interface->actionInterface() : nullptr;
    return Actions ? Actions->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                   : QStringList{"<no action interface>"};
}

void PressCtrlShiftK(TForm* Form) {
    QTest::keyClick(detail::WidgetOf(Form), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    ProcessEvents();
}

// The shortcut is a key of its own beside the caption's accelerator: each can change or go
// without the other, and assistive tools hear both, the shortcut first.
TEST_F(SpeedButtonPress, TheShortCutIsAKeyOfItsOwnThatAssistiveToolsHear) {
    EXPECT_EQ(KeyBindings(A), QStringList{"Alt+A"});
    A->SetShortCut(ShortCut('K', ssCtrl | ssShift));
    EXPECT_EQ(A->ShortCut(), scCtrl | scShift | 'K');
    EXPECT_EQ(KeyBindings(A), (QStringList{"Ctrl+Shift+K", "Alt+A"}));

    A->SetCaption("No accelerator");
    EXPECT_EQ(KeyBindings(A), QStringList{"Ctrl+Shift+K"});
    PressCtrlShiftK(Form);
    EXPECT_EQ(Clicks, 1) << "the caption's change kept the shortcut";

    A->SetCaption("&A");
    A->SetShortCut(ShortCut('L', ssCtrl | ssShift));
    PressCtrlShiftK(Form);
    EXPECT_EQ(Clicks, 1) << "the replaced shortcut still clicks";
    // One click for L and one for Alt+A take Clicks from 1 to 3.
    QTest::keyClick(detail::WidgetOf(Form), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(detail::WidgetOf(Form), Qt::Key_A, Qt::AltModifier);
    ProcessEvents();
    EXPECT_EQ(Clicks, 3) << "the new shortcut and the accelerator both click";

    A->SetShortCut(scNone);
    EXPECT_EQ(KeyBindings(A), QStringList{"Alt+A"});
    EXPECT_TRUE(KeyBindings(B).isEmpty());
}

// A button that cannot be clicked by the mouse cannot be clicked by its key either.
TEST_F(SpeedButtonPress, TheShortCutOfADisabledOrHiddenButtonDoesNothing) {
    A->SetShortCut(ShortCut('K', ssCtrl | ssShift));
    // Each obstacle is removed before the next is set, so the three presses meet a disabled
    // button, a hidden button and a hidden parent one at a time.
    A->SetEnabled(false);
    PressCtrlShiftK(Form);
    A->SetEnabled(true);
    A->SetVisible(false);
    PressCtrlShiftK(Form);
    A->SetVisible(true);
    Panel->SetVisible(false);
    PressCtrlShiftK(Form);
    EXPECT_EQ(Clicks, 0);
    Panel->SetVisible(true);
    // This last press shows that the shortcut was held back and not lost.
    PressCtrlShiftK(Form);
    EXPECT_EQ(Clicks, 1);
}

// While the mouse button is held, the button is drawn pushed in only while the mouse is over it;
// a button that is down stays drawn down throughout.
TEST_F(SpeedButtonPress, AHeldButtonFollowsTheMouse) {
    struct Step {
        const char* What;
        std::function<void()> Act;
        TButtonState State;
    };
    // The order matters: AllowAllUp is false, so a button that is down refuses SetDown(false). A
    // starts up, and with true first the second round would begin with A still down.
    for (bool DownBefore : {false, true}) {
        SCOPED_TRACE(DownBefore ? "down before" : "up before");
        A->SetDown(DownBefore);
        const TButtonState Pushed = DownBefore ? bsExclusive : bsDown;
        const TButtonState AsBefore = DownBefore ? bsExclusive : bsUp;
        // Built anew in each round because the expected states depend on DownBefore. The first
        // round gives bsDown, bsUp, bsDown, bsUp, bsUp; the second gives bsExclusive at each step.
        const Step Steps[] = {
            {"press", [&] { MousePress(A); }, Pushed},
            {"move out", [&] { MouseMove(A, Outside()); }, AsBefore},
            {"move back in", [&] { MouseMove(A, QPoint(2, 2)); }, Pushed},
            {"move out again", [&] { MouseMove(A, CentreIn(A, B)); }, AsBefore},
            {"release outside", [&] { MouseRelease(A, CentreIn(A, B)); }, AsBefore},
        };
        MouseMove(A);
        for (const Step& S : Steps) {
            SCOPED_TRACE(S.What);
            S.Act();
            EXPECT_EQ(A->State(), S.State);
            EXPECT_EQ(A->Look().ContentOffset, S.State == bsUp ? 0 : 1);
        }
        EXPECT_EQ(A->Down(), DownBefore);
        // Clicks is not reset between the rounds, so a click from either release outside would
        // show here.
        EXPECT_EQ(Clicks, 0);
    }
}

} // namespace
