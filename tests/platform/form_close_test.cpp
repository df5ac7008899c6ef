/*
 * Closes MDI children and plain forms in several ways and checks what becomes of the form, its
 * widget and the main window's list of children. Closing runs OnCloseQuery first and then OnClose,
 * whose action decides whether the form is freed, hidden, minimized or left alone. One test
 * follows a freed form until its late destruction, one watches the widget of a deleted child, and
 * a table runs through default and chosen actions. Windows are held through QPointer where they
 * may go, so that a test can ask about them without touching freed memory.
 */
#include "mdi_forms.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>

#include <optional>
#include <ostream>
#include <rizeriveva/forms/detail/FormAccess.h>

using namespace rizeriveva;

namespace {

class FormClose : public MDIMainFormTest {};

// The handler sets caFree; the platform goes on using the form after the handler returns, so it
// stays whole until the close is over and is destroyed only when the release is handled.
TEST_F(FormClose, CaFreeDestroysTheFormOnlyAfterTheCloseHasCompleted) {
    // The first pass leaves its Other open, so the second pass counts 3 children before the
    // release and 2 after it, against 2 and 1 in the first.
    for (bool FromCloseBox : {false, true}) {
        SCOPED_TRACE(FromCloseBox ? "close box" : "Close()");
        TTestChild* Child = TTestChild::CreateChild(Application, "Child");
        TTestChild* Other = TTestChild::CreateChild(Application, "Other");
        Child->Show();
        TDestructionLog Destroyed;
        Destroyed.Watch(Child);
        // Starts as true, so the check below also fails when OnClose never runs.
        bool DestroyedDuringHandler = true;
        Child->OnClose = [&](TObject*, TCloseAction& Action) {
            Action = caFree;
            DestroyedDuringHandler = !Destroyed.Names.empty();
        };
        const int Children = Main->MDIChildCount();

        if (FromCloseBox)
            Child->SubWindow()->close();
        else
            Child->Close();

        EXPECT_FALSE(DestroyedDuringHandler);
        // An assertion and not an expectation: the next lines read Child, which would be freed
        // memory if it were gone already.
        ASSERT_TRUE(Destroyed.Names.empty()) << "gone before the close returned";
        EXPECT_EQ(Child->Caption(), "Child");
        EXPECT_EQ(Main->MDIChildCount(), Children);
        // From here on Child may no longer be used; only the log and the main form can be asked.
        EXPECT_TRUE(WaitFor([&] { return !Destroyed.Names.empty(); }));
        EXPECT_EQ(Main->MDIChildCount(), Children - 1);
        EXPECT_EQ(Main->ActiveMDIChild(), Other);
    }
}

// Records whether the watched widget was ever taken out of its window.
class TWindowLeaveWatch : public QObject {
public:
    // The window is remembered at construction, so the widget must already be inside the main
    // window by then.
    explicit TWindowLeaveWatch(QWidget* Widget) : FWindow(Widget->window()) {
        Widget->installEventFilter(this);
    }
    bool Left = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // Qt sends ParentChange once the new parent is set, so window() gives the new window here.
        // A move to another parent in the same window leaves Left false.
        if (Event->type() == QEvent::ParentChange &&
            static_cast<QWidget*>(Watched)->window() != FWindow)
            Left = true;
        // False lets the event go on to the widget, so watching changes nothing.
        return false;
    }

private:
    QWidget* FWindow;
};

// A child that goes takes its widget down with its frame, inside the main window: taken out of
// the window first, Qt would walk everything the main window holds, once per child closed.
TEST_F(FormClose, AFreedChildsWidgetNeverLeavesTheMainWindow) {
    TTestChild* Child = TTestChild::CreateChild(Application, "Child");
    Child->Show();
    ProcessEvents();
    TWindowLeaveWatch Watch(detail::WidgetOf(Child));
    QPointer<QWidget> Widget = detail::WidgetOf(Child);

    delete Child;

    EXPECT_TRUE(Widget.isNull());
    EXPECT_FALSE(Watch.Left);
    EXPECT_EQ(Main->MDIChildCount(), 0);
}

// One row of the close table: the form to make, what its handlers answer, and the state expected
// afterwards. An empty Offered means that OnClose must not run.
struct CloseCase {
    const char* Name;
    bool MDIChild;
    TBorderIcons Icons;
    bool Refuse;                         // OnCloseQuery says no
    std::optional<TCloseAction> Chosen;  // what OnClose sets, if anything
    std::optional<TCloseAction> Offered; // the action OnClose gets, if it runs
    bool VisibleAfter;
    TWindowState StateAfter;
};

// GoogleTest finds this by its name and prints the row's name in messages instead of its raw
// bytes.
void PrintTo(const CloseCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CloseActions : public FormClose, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseActions, OnCloseGetsTheDefaultActionAndThePlatformCarriesItOut) {
    const CloseCase& Case = GetParam();
    TCustomForm* Form = nullptr;
    if (Case.MDIChild) {
        Form = TTestChild::CreateChild(Application, "Child");
    } else {
        Form = new TForm(Application);
        Form->SetBounds(300, 200, 200, 100);
        Form->Show();
    }
    // Set before the close because the default action depends on it: a child is offered caMinimize
    // with a minimize box and caNone without one.
    Form->SetBorderIcons(Case.Icons);
    std::optional<TCloseAction> Offered;
    Form->OnCloseQuery = [&](TObject*, bool& CanClose) {
        CanClose = !Case.Refuse;
    };
    Form->OnClose = [&](TObject*, TCloseAction& Action) {
        // Taken before Chosen overwrites it, so this is the platform's default and not the
        // handler's answer.
        Offered = Action;
        if (Case.Chosen)
            Action = *Case.Chosen;
    };
    QPointer<QWidget> Window = detail::WindowOf(Form);

    Form->Close();
    ProcessEvents();

    EXPECT_EQ(Offered, Case.Offered);
    // No row ends with a freed form: the one that chooses caFree refuses the close first, so its
    // OnClose never runs. The window is used below and must exist.
    ASSERT_FALSE(Window.isNull());
    EXPECT_EQ(Form->Visible(), Case.VisibleAfter);
    EXPECT_EQ(Window->isVisible(), Case.VisibleAfter);
    EXPECT_EQ(Form->WindowState(), Case.StateAfter);
    EXPECT_EQ(Window->isMinimized(), Case.StateAfter == wsMinimized);
}

constexpr TBorderIcons kAllIcons = biSystemMenu | biMinimize | biMaximize;
constexpr TBorderIcons kNoMinimize = biSystemMenu | biMaximize;

// In MDIChildIsNeverHidden the handler is offered caMinimize and sets caHide, yet the child stays
// visible and in its normal state: caHide neither hides a child nor falls back to minimizing it.
const CloseCase kCloseCases[] = {
    {"MDIChildIsMinimizedByDefault", true, kAllIcons, false, {}, caMinimize, true, wsMinimized},
    {"MDIChildWithoutMinimizeBoxStays", true, kNoMinimize, false, {}, caNone, true, wsNormal},
    {"MDIChildIsNeverHidden", true, kAllIcons, false, caHide, caMinimize, true, wsNormal},
    {"RefusedCloseRunsNoOnClose", true, kAllIcons, true, caFree, {}, true, wsNormal},
    {"NormalFormIsHiddenByDefault", false, kAllIcons, false, {}, caHide, false, wsNormal},
    {"CaNoneKeepsTheFormOpen", false, kAllIcons, false, caNone, caHide, true, wsNormal},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(FormClose, CloseActions, ::testing::ValuesIn(kCloseCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
