/*
 * Follows a click on a task button through to its window, which must come to the front, active and
 * in its normal state, whether it is an MDI child or a top-level form. Register puts two shown
 * windows on the bar, and most tests bring Other forward first so that the click has something to
 * change. Other tests let the window remove its button or close itself during the activation that
 * the click causes. Activation can finish after the click returns, so results are mostly awaited
 * with WaitFor.
 */
#include "task_bar_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <rizeriveva/forms/detail/FormAccess.h>

using namespace rizeriveva;

namespace {

enum class WindowKind { MDIChild, TopLevel };

// A click whose release may free the button: nothing touches the button after the release.
void ClickThatMayFree(TControl* Button) {
    // The widget and the point are worked out before the press, while the button is certain to
    // exist.
    QWidget* Widget = detail::WidgetOf(Button);
    const QPoint Centre = Widget->rect().center();
    QTest::mousePress(Widget, Qt::LeftButton, Qt::NoModifier, Centre);
    QTest::mouseRelease(Widget, Qt::LeftButton, Qt::NoModifier, Centre);
}

// A window registered with the bar, shown, with a second registered window in front of it.
class TaskButtonClickTest : public TaskBarTest {
protected:
    TForm* NewShownWindow(WindowKind Kind, const String& Caption) {
        // An MDI child is returned as NewChild made it. A top-level window needs the explicit
        // Show.
        if (Kind == WindowKind::MDIChild)
            return NewChild(Caption);
        TForm* Window = NewWindow(Caption);
        Window->Show();
        return Window;
    }
    void Register(WindowKind Kind) {
        Window = NewShownWindow(Kind, "Window");
        // Other is made last, so it comes up in front of Window.
        Other = NewShownWindow(Kind, "Other");
        Bar->AddButton(Window, "Window", 0);
        Bar->AddButton(Other, "Other", 1);
        ProcessEvents();
    }
    // Asks both the form and its Qt window, so a form that reports normal while its window is
    // still minimized does not pass.
    bool InNormalState(const TForm* Form) {
        const QWidget* Frame = detail::WindowOf(Form);
        return Form->WindowState() == wsNormal && !Frame->isMinimized() && !Frame->isMaximized() &&
               Frame->isVisible();
    }
    // A top-level form without a control that takes the focus is active without being the
    // program's focused form, so its own window is asked.
    bool InFront(const TForm* Form) {
        // Several MDI children share one main window, so the host is asked which child is in
        // front.
        if (Form->FormStyle() == fsMDIChild)
            return Host->ActiveMDIChild() == Form && Form->Active();
        return QApplication::activeWindow() == detail::WidgetOf(Form);
    }

    TForm* Window = nullptr;
    TForm* Other = nullptr;
};

struct ClickCase {
    WindowKind Kind;
    TWindowState Before;
};

std::ostream& operator<<(std::ostream& Out, const ClickCase& Case) {
    // Indexed by the value of TWindowState, so the texts must keep the order normal, minimized,
    // maximized.
    static const char* const States[] = {"normal", "minimized", "maximized"};
    return Out << (Case.Kind == WindowKind::MDIChild ? "MDI child, " : "top-level, ")
               << States[Case.Before];
}

class ClickRestoresTest : public TaskButtonClickTest,
                          public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRestoresTest, ClickBringsTheWindowBackActiveAndNormal) {
    const ClickCase Case = GetParam();
    Register(Case.Kind);
    // Taken before the state changes, to check later that the click restores the old place and
    // size and not just the state.
    const QRect NormalFrame = detail::WindowOf(Window)->geometry();
    Window->SetWindowState(Case.Before);
    Other->Show();
    // Without this wait the click could arrive before Other is in front, and the test would pass
    // without proving anything.
    ASSERT_TRUE(WaitFor([&] { return InFront(Other) && Window->WindowState() == Case.Before; }));

    MouseClick(ButtonOf(Window));

    EXPECT_TRUE(WaitFor([&] { return InFront(Window) && InNormalState(Window); }));
    EXPECT_EQ(detail::WindowOf(Window)->geometry(), NormalFrame);
    EXPECT_TRUE(ButtonOf(Window)->Down());
    EXPECT_FALSE(ButtonOf(Other)->Down());
}

INSTANTIATE_TEST_SUITE_P(KindsAndStates, ClickRestoresTest,
                         ::testing::Values(ClickCase{WindowKind::MDIChild, wsNormal},
                                           ClickCase{WindowKind::MDIChild, wsMinimized},
                                           ClickCase{WindowKind::MDIChild, wsMaximized},
                                           ClickCase{WindowKind::TopLevel, wsNormal},
                                           ClickCase{WindowKind::TopLevel, wsMinimized},
                                           ClickCase{WindowKind::TopLevel, wsMaximized}));

TEST_F(TaskButtonClickTest, ClickOnTheDownButtonKeepsItDownAndStillRestoresTheWindow) {
    Register(WindowKind::MDIChild);
    // The button is already down, so the click changes nothing in its group. The window must be
    // restored all the same, and OnClick must fire once.
    Bar->PressButton(Window);
    Window->SetWindowState(wsMinimized);
    int Clicks = 0;
    ButtonOf(Window)->OnClick = [&](TObject*) {
        ++Clicks;
    };

    MouseClick(ButtonOf(Window));

    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(ButtonOf(Window)->Down());
    EXPECT_TRUE(WaitFor([&] { return InNormalState(Window) && InFront(Window); }));
}

TEST_F(TaskButtonClickTest, PressAndReleaseOutsideChangesNeitherTheButtonNorTheWindow) {
    Register(WindowKind::MDIChild);
    Window->SetWindowState(wsMinimized);
    THZTaskButton* Button = ButtonOf(Window);
    int Clicks = 0;
    Button->OnClick = [&](TObject*) {
        ++Clicks;
    };

    MousePress(Button);
    // The release is 30 pixels above the button, so the press does not count as a click.
    MouseRelease(Button, QPoint(Button->Width() / 2, -30));
    ProcessEvents();

    EXPECT_EQ(Clicks, 0);
    EXPECT_FALSE(Button->Down());
    EXPECT_EQ(Button->State(), bsUp);
    EXPECT_EQ(Window->WindowState(), wsMinimized);
    EXPECT_TRUE(detail::WindowOf(Window)->isMinimized());
}

TEST_F(TaskButtonClickTest, ClickSurvivesTheWindowRemovingItsButtonOnActivation) {
    Register(WindowKind::MDIChild);
    // The handler runs inside the button's own click and takes that very button off the bar. The
    // click code must cope with losing its button before it returns.
    Window->OnActivate = [&](TObject*) {
        Bar->RemoveButton(Window);
    };
    // Window must be inactive first, or the click would not raise its OnActivate.
    Other->Show();
    ASSERT_TRUE(WaitFor([&] { return Other->Active(); }));

    ClickThatMayFree(ButtonOf(Window));

    EXPECT_TRUE(WaitFor([&] { return Window->Active(); }));
    EXPECT_EQ(Bar->ButtonCount(), 1);
    EXPECT_EQ(ButtonOf(Window), nullptr);
}

TEST_F(TaskButtonClickTest, WindowThatClosesItselfOnActivationLosesItsButtonWhenReleased) {
    Register(WindowKind::MDIChild);
    Window->OnActivate = [&](TObject*) {
        Window->Close();
    };
    Window->OnClose = [](TObject*, TCloseAction& Action) {
        Action = caFree;
    };
    Other->Show();
    ASSERT_TRUE(WaitFor([&] { return Other->Active(); }));

    MouseClick(ButtonOf(Window));

    // caFree releases the window after the handlers have returned, so its button goes a little
    // later and is waited for. Until then the button exists, which is why the ordinary MouseClick
    // will do.
    EXPECT_TRUE(WaitFor([&] { return Bar->ButtonCount() == 1; }));
    EXPECT_EQ(Bar->Buttons(0)->Form(), Other);
    EXPECT_EQ(Host->MDIChildCount(), 1);
}

TEST_F(TaskButtonClickTest, ButtonsOfTwoBarsFormSeparateGroups) {
    // ButtonOf looks at the fixture's bar, so buttons of this second bar are reached by slot.
    auto* Second = new RIZErivEva(Host);
    Second->SetParent(Host);
    Register(WindowKind::TopLevel);
    Second->AddButton(Window, "Window", 0);
    Second->AddButton(Other, "Other", 1);

    Bar->PressButton(Window);
    Second->PressButton(Other);
    ASSERT_TRUE(ButtonOf(Window)->Down());
    ASSERT_TRUE(Second->Buttons(1)->Down());

    // Pressing Other raises Window's button on the first bar alone. The second bar keeps its own
    // pressed button.
    Bar->PressButton(Other);
    EXPECT_TRUE(ButtonOf(Other)->Down());
    EXPECT_FALSE(ButtonOf(Window)->Down());
    EXPECT_FALSE(Second->Buttons(0)->Down());
    EXPECT_TRUE(Second->Buttons(1)->Down());

    MouseClick(Second->Buttons(0));
    EXPECT_TRUE(Second->Buttons(0)->Down());
    EXPECT_FALSE(Second->Buttons(1)->Down());
    // The click on the second bar activates Window, but no OnActivate handler presses a button
    // here, so the first bar still shows Other.
    EXPECT_TRUE(ButtonOf(Other)->Down());
}

} // namespace
