// A windowing system may refuse to activate a window of its own (a Wayland compositor without
// an activation protocol, a window manager that prevents focus stealing): the bar then shows
// again the window that was last really active, as it would have had the click not happened.

#include "task_bar_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/detail/WindowActivator.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <ostream>
#include <vector>

using namespace rizeriveva;

namespace {

// A windowing system that is asked and never activates anything.
class TRefusingWindowSystem final : public detail::WindowActivator {
public:
    TRefusingWindowSystem() { detail::SetWindowActivator(this); }
    ~TRefusingWindowSystem() override { detail::SetWindowActivator(nullptr); }
    bool JudgesByFocusWindow() const override { return false; }
    void RequestActivation(QWidget&) override { ++Requests; }

    int Requests = 0;
};

class TaskBarRefusedActivationTest : public TaskBarTest {
protected:
    // Windows as a program writes them: each presses its button whenever it becomes active.
    TForm* NewRegisteredWindow(const String& Caption) {
        TForm* Window = NewWindow(Caption);
        Window->SetBounds(250 + 60 * Bar->ButtonCount(), 120, 240, 160);
        auto* Editor = new QLineEdit(detail::WidgetOf(Window)); // something to take the focus
        Editor->setGeometry(10, 10, 100, 22);
        Window->OnActivate = [this, Window](TObject*) {
            Bar->PressButton(Window);
        };
        Bar->AddButton(Window, Caption, Bar->ButtonCount());
        return Window;
    }
    // A, B and C, each shown and activated in turn: C is the last really active one.
    void OpenThree() {
        for (const char* Caption : {"A", "B", "C"}) {
            TForm* Window = NewRegisteredWindow(Caption);
            Window->Show();
            ASSERT_TRUE(WaitFor([&] { return Window->Active() && OnlyDown(Window); }));
            Windows.push_back(Window);
        }
    }
    // The user's click lands in the main window, which the windowing system activates: the
    // bar goes on showing the last active window.
    void FocusMainWindow() {
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Host)));
        ASSERT_TRUE(WaitFor([&] { return Host->Active(); }));
    }
    bool OnlyDown(const TForm* Window) const {
        for (int K = 0; K < Bar->ButtonCount(); ++K)
            if (Bar->Buttons(K)->Down() != (Bar->Buttons(K)->Form() == Window))
                return false;
        return true;
    }
    bool Answered(const TForm* Window) const { return Window->ActivationAnswer() != aaPending; }

    std::vector<TForm*> Windows;
};

struct RefusalCase {
    const char* Name;
    // What happened before the click, to the windows A, B and C of the fixture.
    std::function<void(RIZErivEva& Bar, std::vector<TForm*>& Windows)> Before;
    int Clicked;
    // The window whose button is down once the refusal is clear.
    int DownAfter;
};

std::ostream& operator<<(std::ostream& Out, const RefusalCase& Case) {
    return Out << Case.Name;
}

class RefusalTest : public TaskBarRefusedActivationTest,
                    public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, BarShowsTheWindowThatIsReallyActive) {
    const RefusalCase& Case = GetParam();
    OpenThree();
    FocusMainWindow();
    Case.Before(*Bar, Windows);
    TRefusingWindowSystem WindowSystem;
    TForm* Clicked = Windows[Case.Clicked];

    MouseClick(ButtonOf(Clicked));
    // The click itself does what it always did: its button goes down.
    EXPECT_TRUE(ButtonOf(Clicked)->Down());

    ASSERT_TRUE(WaitFor([&] { return Answered(Clicked); }));
    EXPECT_EQ(Clicked->ActivationAnswer(), aaRefused);
    EXPECT_EQ(WindowSystem.Requests, 1);
    EXPECT_FALSE(Clicked->Active());
    EXPECT_TRUE(OnlyDown(Windows[Case.DownAfter]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"AnotherWindowWasLastActive", [](RIZErivEva&, std::vector<TForm*>&) {}, 0, 2},
        RefusalCase{"TheClickedWindowWasLastActive", [](RIZErivEva&, std::vector<TForm*>&) {}, 2,
                    2},
        // With no window to show, the clicked button stays down: never all buttons up.
        RefusalCase{
            "TheLastActiveWindowLostItsButton",
            [](RIZErivEva& Bar, std::vector<TForm*>& Windows) { Bar.RemoveButton(Windows[2]); }, 0,
            0},
        RefusalCase{"TheLastActiveWindowIsGone",
                    [](RIZErivEva&, std::vector<TForm*>& Windows) {
                        delete Windows[2];
                        Windows[2] = nullptr;
                    },
                    1, 1},
        // Pressed by the program's own call, as a window that the user activated would.
        RefusalCase{
            "AnEarlierWindowWasPressedLast",
            [](RIZErivEva& Bar, std::vector<TForm*>& Windows) { Bar.PressButton(Windows[0]); }, 1,
            0}),
    [](const ::testing::TestParamInfo<RefusalCase>& Info) { return Info.param.Name; });

TEST_F(TaskBarRefusedActivationTest, WithoutAWindowEverPressedTheClickedButtonStaysDown) {
    // A program whose windows never press their buttons.
    TForm* A = NewWindow("A");
    TForm* B = NewWindow("B");
    Bar->AddButton(A, "A", 0);
    Bar->AddButton(B, "B", 1);
    A->Show();
    B->Show();
    ASSERT_TRUE(WaitFor([&] { return B->Active(); }));
    FocusMainWindow();
    TRefusingWindowSystem WindowSystem;

    MouseClick(ButtonOf(A));

    ASSERT_TRUE(WaitFor([&] { return Answered(A); }));
    EXPECT_EQ(A->ActivationAnswer(), aaRefused);
    EXPECT_TRUE(OnlyDown(A));
}

TEST_F(TaskBarRefusedActivationTest, AGrantedClickKeepsTheClickedButtonDown) {
    OpenThree();
    FocusMainWindow();

    MouseClick(ButtonOf(Windows[0]));

    ASSERT_TRUE(WaitFor([&] { return Answered(Windows[0]); }));
    EXPECT_EQ(Windows[0]->ActivationAnswer(), aaGranted);
    EXPECT_TRUE(Windows[0]->Active());
    EXPECT_TRUE(OnlyDown(Windows[0]));
}

TEST_F(TaskBarRefusedActivationTest, AnMDIChildIsActivatedByTheProgramItself) {
    TForm* A = NewChild("A");
    TForm* B = NewChild("B");
    for (TForm* Child : {A, B}) {
        Child->OnActivate = [this, Child](TObject*) {
            Bar->PressButton(Child);
        };
        Bar->AddButton(Child, Child->Caption(), 0);
    }
    A->Show();
    B->Show();
    ASSERT_TRUE(WaitFor([&] { return OnlyDown(B); }));
    TRefusingWindowSystem WindowSystem;

    MouseClick(ButtonOf(A));

    EXPECT_EQ(A->ActivationAnswer(), aaGranted);
    EXPECT_TRUE(A->Active());
    EXPECT_TRUE(OnlyDown(A));
    ProcessEvents();
    EXPECT_EQ(WindowSystem.Requests, 0);
}

TEST_F(TaskBarRefusedActivationTest, AnAnswerThatComesAfterTheBarIsGoneChangesNothing) {
    OpenThree();
    FocusMainWindow();
    TRefusingWindowSystem WindowSystem;
    MouseClick(ButtonOf(Windows[0]));
    ASSERT_EQ(Windows[0]->ActivationAnswer(), aaPending);

    delete Bar;
    Bar = nullptr;

    EXPECT_TRUE(WaitFor([&] { return Answered(Windows[0]); }));
    EXPECT_EQ(Windows[0]->ActivationAnswer(), aaRefused);
}

} // namespace
