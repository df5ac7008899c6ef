/*
 * Switches between three open children in different ways and checks after each that one activation
 * ran and that the active child, the pressed button and the focused memo agree. The fixture opens
 * the children, leaves the third active and only then starts recording into Log. Each case acts
 * through its Act function, and the parameterized test compares the outcome with the child at
 * index Activated. Cases that start in the tool panel go through FocusToolPanel first, so coming
 * back counts as an activation even when the same child was active before.
 */
#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QWidget>

#include <functional>
#include <ostream>
#include <rizeriveva/forms/detail/FormAccess.h>

using namespace rizeriveva;
using namespace demo;

namespace {

struct ActivationCase {
    const char* Name;
    // Acts on the children of kinds A, B and C, opened in this order; C is active.
    std::function<void(TDemoChild* A, TDemoChild* B, TDemoChild* C)> Act;
    int Activated; // 0, 1 or 2: the child that is active afterwards
    // Why the case cannot pass yet, while the platform falls short.
};

void PrintTo(const ActivationCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class Activation : public ThreeChildrenTest, public ::testing::WithParamInterface<ActivationCase> {
protected:
    void SetUp() override {
        ThreeChildrenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before Children[2] is read from a vector that may be empty.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(PressedWindows(), std::vector<TCustomForm*>({Children[2]}));
    }
};

TEST_P(Activation, PressesTheButtonOfTheChildThatBecomesActiveAndRaisesTheOther) {
    const ActivationCase& Case = GetParam();
    TDemoChild* Expected = Children[Case.Activated];
    Case.Act(Children[0], Children[1], Children[2]);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(WaitFor([&] { return Expected->Active() && !Log.empty(); }));
    // Handles what is still queued, so that an unwanted second activation reaches Log before it is
    // compared.
    ProcessEvents();
    EXPECT_EQ(Log, std::vector<TCustomForm*>({Expected})) << "one activation, of that child";
    EXPECT_EQ(DemoMain->ActiveMDIChild(), Expected);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Expected}));
    EXPECT_EQ(QApplication::focusWidget(), detail::WidgetOf(Expected->Memo1));
    EXPECT_EQ(Bar()->ButtonCount(), 3);
}

void PressOnTitleBar(TDemoChild* Child) {
    QWidget* Frame = detail::WindowOf(Child);
    const int TitleHeight = Frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, Frame);
    QTest::mouseClick(Frame, Qt::LeftButton, Qt::NoModifier,
                      QPoint(Frame->width() / 2, TitleHeight / 2));
}

// Moves the focus into a control of the tool panel: the main window becomes the focused form,
// and the button of the child that was active stays pressed.
void FocusToolPanel(TControl* Control, TDemoChild* WasActive) {
    // A click on a spin edit is sent to its focus proxy, the inner text box; other controls are
    // clicked directly.
    if (auto* Field = dynamic_cast<TSpinEdit*>(Control))
        QTest::mouseClick(detail::WidgetOf(Field)->focusProxy(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(8, 8));
    else
        MouseClick(Control);
    ASSERT_TRUE(WaitFor([] { return DemoMain->Active(); }));
    ProcessEvents();
    EXPECT_FALSE(WasActive->Active());
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({WasActive}));
}

// The keyboard cases start from C with B opened before it and A first. One step forward, with
// Ctrl+F6 or Ctrl+Tab, therefore gives B, index 1, and one step backward wraps round to A, index
// 0.
const ActivationCase kActivationCases[] = {
    {"ClickIntoAnotherChildsText", [](auto* A, auto*, auto*) { ClickInto(A); }, 0},
    {"PressOnAnotherChildsTitleBar", [](auto*, auto* B, auto*) { PressOnTitleBar(B); }, 1},
    {"CtrlF6", [](auto*, auto*, auto*) { PressKey(Qt::Key_F6, Qt::ControlModifier); }, 1},
    {"CtrlTab", [](auto*, auto*, auto*) { PressKey(Qt::Key_Tab, Qt::ControlModifier); }, 1},
    {"CtrlShiftF6",
     [](auto*, auto*, auto*) { PressKey(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); }, 0},
    {"CtrlShiftTab",
     [](auto*, auto*, auto*) {
         // Qt reports Tab pressed together with Shift as Key_Backtab.
         PressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
     },
     0},
    {"ItsTaskButton", [](auto* A, auto*, auto*) { MouseClick(ButtonOf(A)); }, 0},
    {"BackFromACheckBoxIntoAnotherChild",
     [](auto* A, auto*, auto* C) {
         FocusToolPanel(DemoMain->HotGlyphsChk, C);
         ClickInto(A);
     },
     0},
    {"ItsTaskButtonFromACheckBoxForTheSameChild",
     [](auto*, auto*, auto* C) {
         FocusToolPanel(DemoMain->FlatButtonsChk, C);
         MouseClick(ButtonOf(C));
     },
     2},
    {"BackFromTheWidthFieldIntoTheSameChild",
     [](auto*, auto*, auto* C) {
         FocusToolPanel(DemoMain->ButtonWidthSpe, C);
         ClickInto(C);
     },
     2},
};

INSTANTIATE_TEST_SUITE_P(Activation, Activation, ::testing::ValuesIn(kActivationCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
