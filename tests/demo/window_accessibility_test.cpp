// The windows as a screen reader sees them: the main window and every child are frames named by
// their captions, only the active child is active, and each switch between children tells of
// the activation as a switch between windows would.
#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlAccessible.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/detail/FormAccess.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

QAccessibleInterface* FrameOf(const TCustomForm* Form) {
    return QAccessible::queryAccessibleInterface(detail::WindowOf(Form));
}

// The frames whose activation the layer announced while it lives, with the state each was in
// when announced.
class ActivationLog {
public:
    struct Entry {
        QObject* Frame;
        bool Active;
    };

    ActivationLog() {
        detail::SetAnnouncementObserver([this](QAccessibleEvent& Event) {
            if (Event.type() != QAccessible::StateChanged ||
                !static_cast<QAccessibleStateChangeEvent&>(Event).changedStates().active)
                return;
            QAccessibleInterface* Interface = Event.accessibleInterface();
            Entries.push_back(
                {Event.object(), Interface && Interface->isValid() && Interface->state().active});
        });
    }
    ~ActivationLog() { detail::SetAnnouncementObserver(nullptr); }

    std::vector<Entry> Entries;
};

// The main window is a frame named by its caption; each child's frame is a frame named by the
// child's caption, holding the child's surface alone, and active only while it is the active
// child.
void ExpectFrames(const std::vector<TDemoChild*>& Children, const TDemoChild* Active) {
    QAccessibleInterface* Main = QAccessible::queryAccessibleInterface(detail::WidgetOf(DemoMain));
    EXPECT_EQ(Main->role(), QAccessible::Window);
    EXPECT_EQ(NameOf(Main), "RIZErivEva Demo");
    for (const TDemoChild* Child : Children) {
        SCOPED_TRACE(Child->Caption());
        QAccessibleInterface* Frame = FrameOf(Child);
        ASSERT_NE(Frame, nullptr);
        EXPECT_EQ(Frame->role(), QAccessible::Window);
        EXPECT_EQ(NameOf(Frame), Child->Caption());
        EXPECT_EQ(bool(Frame->state().active), Child == Active);
        ASSERT_EQ(Frame->childCount(), 1);
        QAccessibleInterface* Surface = Frame->child(0);
        EXPECT_EQ(Surface->object(), detail::WidgetOf(Child));
        EXPECT_EQ(Surface->role(), QAccessible::Client)
            << "the frame is the window, not its client";
        EXPECT_EQ(Frame->indexOfChild(Surface), 0);
        EXPECT_EQ(Surface->parent(), Frame);
    }
}

using WindowAccessibility = DemoTest;

TEST_F(WindowAccessibility, TheMainWindowAndEveryChildAreFramesAndOnlyTheActiveChildIsActive) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);
    ExpectFrames(Children, Children[2]);

    // A new caption renames the frame.
    Children[0]->SetCaption("Renamed");
    EXPECT_EQ(NameOf(FrameOf(Children[0])), "Renamed");
}

struct SwitchCase {
    const char* Name;
    // Acts on the children of kinds A, B and C, opened in this order; C is active.
    std::function<void(const std::vector<TDemoChild*>& Children)> Switch;
};

void PrintTo(const SwitchCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SwitchingChildren : public DemoTest, public ::testing::WithParamInterface<SwitchCase> {};

// Whichever way the active child changes, the frame of the one that takes over announces that
// it became active, last, so that a screen reader that follows the active window names it; the
// focus moves into it, never onto a task button.
TEST_P(SwitchingChildren, TheFrameThatTakesOverAnnouncesItsActivationLast) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);
    const QPointer<QWidget> WasActive = detail::WindowOf(Children[2]);
    ActivationLog Log;

    GetParam().Switch(Children);
    ASSERT_TRUE(WaitFor(
        [&] { return DemoMain->ActiveMDIChild() && DemoMain->ActiveMDIChild() != Children[2]; }));
    ProcessEvents();
    auto* Active = static_cast<TDemoChild*>(DemoMain->ActiveMDIChild());

    ASSERT_FALSE(Log.Entries.empty());
    EXPECT_EQ(Log.Entries.back().Frame, detail::WindowOf(Active));
    EXPECT_TRUE(Log.Entries.back().Active);
    if (WasActive) {
        const auto Left = std::find_if(Log.Entries.begin(), Log.Entries.end(),
                                       [&](const auto& E) { return E.Frame == WasActive; });
        ASSERT_NE(Left, Log.Entries.end()) << "the child that was active did not announce leaving";
        EXPECT_FALSE(Left->Active);
    }
    QWidget* Focus = QApplication::focusWidget();
    ASSERT_NE(Focus, nullptr);
    EXPECT_TRUE(detail::WindowOf(Active)->isAncestorOf(Focus));
}

const SwitchCase kSwitchCases[] = {
    {"TaskButton",
     [](const auto&) {
         MouseClick(Bar()->Buttons(0));
     }},
    {"CtrlF6",
     [](const auto&) {
         PressKey(Qt::Key_F6, Qt::ControlModifier);
     }},
    {"ClosingTheActiveChild",
     [](const auto& Children) {
         detail::WindowOf(Children[2])->close();
     }},
};

INSTANTIATE_TEST_SUITE_P(, SwitchingChildren, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
