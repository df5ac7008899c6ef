#include "demo_fixture.h"

#include <QWidget>

#include <ostream>
#include <rizeriveva/forms/detail/FormAccess.h>

using namespace rizeriveva;
using namespace demo;

namespace {

struct CloseCase {
    const char* Name;
    void (*Close)(TDemoChild* Child);
};

void PrintTo(const CloseCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class Closing : public DemoTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    // Outlives the teardown, whose destruction of the children may still activate one.
    std::vector<TCustomForm*> Activations;
};

// B, the middle one of three, is active and closed: its button goes at once and leaves a gap,
// the child is destroyed once the close is over, and C, active before B, takes over.
TEST_P(Closing, RemovesTheButtonAtOnceLeavesTheGapAndPressesTheNextActiveChildsButton) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);
    TDemoChild* A = Children[0];
    TDemoChild* B = Children[1];
    TDemoChild* C = Children[2];
    ClickInto(B);
    ASSERT_TRUE(WaitFor([&] { return PressedWindows() == std::vector<TCustomForm*>{B}; }));
    ASSERT_EQ(ButtonLefts(), std::vector<int>({0, 200, 400}));
    RecordActivations(A, &Activations);
    RecordActivations(C, &Activations);
    TDestructionLog Destroyed;
    Destroyed.Watch(B);

    GetParam().Close(B);

    EXPECT_EQ(Bar()->ButtonCount(), 2);
    EXPECT_EQ(ButtonOf(B), nullptr);
    EXPECT_EQ(ButtonLefts(), std::vector<int>({0, 400})) << "the others stay where they were";
    EXPECT_TRUE(Destroyed.Names.empty()) << "destroyed before the close was over";
    ASSERT_TRUE(WaitFor([&] { return !Destroyed.Names.empty(); }));
    EXPECT_EQ(DemoMain->MDIChildCount(), 2);
    EXPECT_TRUE(WaitFor([&] { return C->Active() && !Activations.empty(); }));
    ProcessEvents();
    EXPECT_EQ(Activations, std::vector<TCustomForm*>({C}));
    EXPECT_EQ(DemoMain->ActiveMDIChild(), C);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({C}));
    EXPECT_EQ(ButtonLefts(), std::vector<int>({0, 400}));

    // The next arrangement closes the gap.
    ASSERT_NE(ClickNewChild(DemoMain->NewChildDBtn), nullptr);
    EXPECT_EQ(ButtonLefts(), std::vector<int>({0, 200, 400}));

    // Closing the last child leaves the bar without buttons.
    for (int Left = 3; Left > 0; --Left) {
        GetParam().Close(static_cast<TDemoChild*>(DemoMain->ActiveMDIChild()));
        EXPECT_EQ(Bar()->ButtonCount(), Left - 1);
        ASSERT_TRUE(WaitFor([&] {
            TCustomForm* Active = DemoMain->ActiveMDIChild();
            return DemoMain->MDIChildCount() == Left - 1 &&
                   (Left == 1 || (Active && Active->Active() &&
                                  PressedWindows() == std::vector<TCustomForm*>{Active}));
        }));
    }
    EXPECT_EQ(Bar()->ControlCount(), 0);
    EXPECT_EQ(Application->ComponentCount(), 1);
}

const CloseCase kCloseCases[] = {
    {"CtrlF4",
     [](TDemoChild*) {
         PressKey(Qt::Key_F4, Qt::ControlModifier);
     }},
    {"CloseBox",
     [](TDemoChild* Child) {
         detail::WindowOf(Child)->close();
     }},
};

INSTANTIATE_TEST_SUITE_P(Closing, Closing, ::testing::ValuesIn(kCloseCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

namespace {

class ClosingAlike : public DemoTest {
protected:
    std::vector<TCustomForm*> Activations; // outlives the teardown
};

// Three children of one kind, alike in caption and picture: closing the oldest, which is not
// active, removes its button only and activates no other child.
TEST_F(ClosingAlike, ClosingAnInactiveChildRemovesOnlyItsOwnButton) {
    std::vector<TDemoChild*> Children;
    for (int Click = 0; Click < 3; ++Click)
        Children.push_back(ClickNewChild(DemoMain->NewChildABtn));
    ASSERT_TRUE(Children[0] && Children[1] && Children[2]);
    for (TDemoChild* Child : Children)
        RecordActivations(Child, &Activations);

    detail::WindowOf(Children[0])->close();

    EXPECT_EQ(Bar()->ButtonCount(), 2);
    EXPECT_EQ(ButtonOf(Children[0]), nullptr);
    ASSERT_TRUE(WaitFor([] { return DemoMain->MDIChildCount() == 2; }));
    ProcessEvents();
    EXPECT_EQ(Bar()->Buttons(0)->Form(), Children[1]);
    EXPECT_EQ(Bar()->Buttons(1)->Form(), Children[2]);
    EXPECT_EQ(ButtonLefts(), std::vector<int>({200, 400}));
    EXPECT_TRUE(Activations.empty());
    EXPECT_TRUE(Children[2]->Active());
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Children[2]}));
}

} // namespace
