#include "demo_fixture.h"

#include <QPointer>
#include <QWidget>

#include <ostream>
#include <rizeriveva/forms/detail/FormAccess.h>

using namespace rizeriveva;
using namespace demo;

namespace {

struct StateCase {
    const char* Name;
    int Target; // 0: A, inactive; 1: B, the active child
    void (*Apply)(QWidget* Frame);
    TWindowState State;
};

void PrintTo(const StateCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

bool Restored(const TCustomForm* Child) {
    const QWidget* Frame = detail::WindowOf(Child);
    return Child->WindowState() == wsNormal && !Frame->isMinimized() && !Frame->isMaximized() &&
           Frame->isVisible();
}

// Children A and B, opened in this order; B is active.
class TwoChildren : public DemoTest {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        A = ClickNewChild(DemoMain->NewChildABtn);
        B = ClickNewChild(DemoMain->NewChildBBtn);
        ASSERT_TRUE(A && B);
    }
    TDemoChild* A = nullptr;
    TDemoChild* B = nullptr;
};

class WindowState : public TwoChildren, public ::testing::WithParamInterface<StateCase> {};

// The user minimizes or maximizes a child with the window's own controls; it keeps its
// button, and a click on that button, once another child is active, brings it back normal.
TEST_P(WindowState, TheChildKeepsItsButtonWhichBringsItBackInTheNormalState) {
    const StateCase& Case = GetParam();
    TDemoChild* Target = Case.Target == 0 ? A : B;
    TDemoChild* Other = Case.Target == 0 ? B : A;
    THZTaskButton* Button = ButtonOf(Target);

    Case.Apply(detail::WindowOf(Target));
    ASSERT_TRUE(WaitFor([&] { return Target->WindowState() == Case.State; }));
    EXPECT_EQ(Bar()->ButtonCount(), 2);
    EXPECT_EQ(ButtonOf(Target), Button);
    ClickInto(Other);
    ASSERT_TRUE(WaitFor([&] { return PressedWindows() == std::vector<TCustomForm*>{Other}; }));

    MouseClick(Button);
    EXPECT_TRUE(WaitFor([&] { return Target->Active() && Restored(Target); }));
    EXPECT_EQ(DemoMain->ActiveMDIChild(), Target);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Target}));
    EXPECT_EQ(Bar()->ButtonCount(), 2);
}

const StateCase kStateCases[] = {
    {"InactiveChildMinimized", 0, [](QWidget* Frame) { Frame->showMinimized(); }, wsMinimized},
    {"ActiveChildMinimized", 1, [](QWidget* Frame) { Frame->showMinimized(); }, wsMinimized},
    {"InactiveChildMaximized", 0, [](QWidget* Frame) { Frame->showMaximized(); }, wsMaximized},
};

INSTANTIATE_TEST_SUITE_P(WindowState, WindowState, ::testing::ValuesIn(kStateCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(TwoChildren, AMinimizedChildThatIsClosedLosesItsButton) {
    detail::WindowOf(A)->showMinimized();
    ASSERT_TRUE(WaitFor([&] { return A->WindowState() == wsMinimized; }));
    QPointer<QWidget> Frame = detail::WindowOf(A);

    Frame->close();

    EXPECT_EQ(Bar()->ButtonCount(), 1);
    EXPECT_EQ(ButtonOf(A), nullptr);
    ASSERT_TRUE(WaitFor([&] { return Frame.isNull(); }));
    EXPECT_EQ(DemoMain->MDIChildCount(), 1);
    EXPECT_EQ(Bar()->Buttons(0)->Form(), B);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({B}));
}

} // namespace
