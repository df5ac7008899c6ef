#include "mdi_forms.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QMdiSubWindow>

#include <functional>
#include <ostream>
#include <rizeriveva/forms/detail/FormAccess.h>

using namespace rizeriveva;

namespace {

struct StateCase {
    const char* Name;
    bool MDIChild;
    // What the user does to the window, through the windowing system.
    std::function<void(QWidget* Window)> UserAction;
    TWindowState Recorded;
};

void PrintTo(const StateCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class WindowState : public MDIMainFormTest, public ::testing::WithParamInterface<StateCase> {};

// The recorded state follows the user; setting wsNormal brings a minimized or maximized window
// back to its normal size and place.
TEST_P(WindowState, FollowsTheUserAndNormalRestores) {
    const StateCase& Case = GetParam();
    TCustomForm* Form = nullptr;
    if (Case.MDIChild) {
        Form = TTestChild::CreateChild(Application, "Child");
        TTestChild::CreateChild(Application, "Other"); // the state does not depend on activation
    } else {
        Form = new TForm(Application);
        Form->SetBounds(300, 250, 200, 120);
        Form->Show();
    }
    const TRect Normal = Form->BoundsRect();
    QWidget* Window = detail::WindowOf(Form);
    // The window's client is the form's size less the classic frame, whatever frame Qt draws.
    EXPECT_EQ(detail::WidgetOf(Form)->size(), QSize(Form->Width() - 8, Form->Height() - 27));
    EXPECT_EQ(Form->Width(), Case.MDIChild ? 240 : 200);

    Case.UserAction(Window);
    ASSERT_TRUE(WaitFor([&] { return Form->WindowState() == Case.Recorded; }));

    Form->SetWindowState(wsNormal);
    ProcessEvents();
    EXPECT_EQ(Form->WindowState(), wsNormal);
    EXPECT_FALSE(Window->isMinimized());
    EXPECT_FALSE(Window->isMaximized());
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Form->BoundsRect(), Normal);
}

const StateCase kStateCases[] = {
    {"MinimizedMDIChild", true, [](QWidget* W) { W->showMinimized(); }, wsMinimized},
    {"MaximizedMDIChild", true, [](QWidget* W) { W->showMaximized(); }, wsMaximized},
    {"NormalMDIChild", true, [](QWidget*) {}, wsNormal},
    {"MDIChildRestoredByTheUser", true,
     [](QWidget* W) {
         W->showMaximized();
         W->showNormal();
     },
     wsNormal},
    {"MinimizedWindow", false, [](QWidget* W) { W->showMinimized(); }, wsMinimized},
    {"MaximizedWindow", false, [](QWidget* W) { W->showMaximized(); }, wsMaximized},
};

INSTANTIATE_TEST_SUITE_P(WindowState, WindowState, ::testing::ValuesIn(kStateCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Setting wsNormal on a window in the normal state does nothing: it neither brings the window
// to the front nor activates it.
TEST_F(WindowState, NormalOnANormalWindowDoesNothing) {
    TTestChild* Back = TTestChild::CreateChild(Application, "Back", &Log);
    TTestChild* Front = TTestChild::CreateChild(Application, "Front", &Log);
    ProcessEvents();
    Log.clear();
    const TRect Bounds = Back->BoundsRect();
    Back->SetWindowState(wsNormal);
    ProcessEvents();
    EXPECT_EQ(Back->BoundsRect(), Bounds);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(Main->ActiveMDIChild(), Front);
}

TEST_F(WindowState, SettingItFromCodeChangesTheWindow) {
    TTestChild* Child = TTestChild::CreateChild(Application, "Child", &Log);
    QWidget* Window = detail::WindowOf(Child);
    Child->SetWindowState(wsMaximized);
    EXPECT_TRUE(WaitFor([&] { return Window->isMaximized(); }));
    Child->SetWindowState(wsMinimized);
    EXPECT_TRUE(WaitFor([&] { return Window->isMinimized(); }));
    EXPECT_EQ(Child->WindowState(), wsMinimized);
}

} // namespace
