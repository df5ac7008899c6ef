/*
 * Drives pop-up menus with simulated mouse clicks and key presses and checks where the menu opens,
 * what it lists and which item's handler runs. The fixture builds a form whose panel and check box
 * share one menu, and its item handlers record their captions in a common list. An open menu runs
 * its own event loop inside the simulated press, so a test must create its MenuDriver before
 * sending the input; the driver's timer then acts from within that loop. Item handlers may run
 * only after the press has returned, so tests process further events before reading the list. The
 * last test checks the item tree alone, without a window.
 */
#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/menus/PopupMenu.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace rizeriveva;

namespace {

// Runs Action on the pop-up menu as soon as one is open, inside the menu's own loop.
class MenuDriver {
public:
    // Polls every 5 ms from construction on. If no menu ever opens, the action does not run and
    // Opened stays a null rectangle, which tests use as proof that nothing was shown.
    explicit MenuDriver(std::function<void(QMenu&)> Action) : FAction(std::move(Action)) {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // The cast gives null both when there is no active pop-up and when the pop-up is not a
            // QMenu; either way the timer simply tries again.
            auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!Menu || !Menu->isVisible())
                return;
            // Stopped before the action runs, because events processed during the action could
            // otherwise fire the timer again and run the action twice.
            FTimer.stop();
            // Position and texts are copied now: the action usually closes the menu, and a handler
            // may free it, so tests read these copies afterwards.
            Opened = Menu->geometry();
            Actions.clear();
            for (QAction* Action : Menu->actions())
                Actions.push_back(Action->text());
            FAction(*Menu);
        });
        FTimer.start(5);
    }
    QRect Opened;
    std::vector<QString> Actions;

private:
    QTimer FTimer;
    std::function<void(QMenu&)> FAction;
};

// Compares the raw text, ampersands included, so a caller passes "&Close" and not "Close". The
// first match wins; null means no such action.
QAction* ActionNamed(QMenu& Menu, const QString& Text) {
    for (QAction* Action : Menu.actions())
        if (Action->text() == Text)
            return Action;
    return nullptr;
}

void ClickAction(QMenu& Menu, const QString& Text) {
    QAction* Action = ActionNamed(Menu, Text);
    ASSERT_NE(Action, nullptr) << Text.toStdString();
    // A real click at the middle of the action's rectangle, rather than a call to trigger(), so
    // that the menu itself decides whether a disabled item reacts.
    QTest::mouseClick(&Menu, Qt::LeftButton, Qt::NoModifier, Menu.actionGeometry(Action).center());
}

// Tells whether its Popup is still running; the flag outlives the menu, which a handler may
// free meanwhile.
class TTracedMenu : public TPopupMenu {
public:
    TTracedMenu(TComponent* AOwner, bool& Running) : TPopupMenu(AOwner), FRunning(Running) {}
    void Popup(int X, int Y) override {
        // Taken before the call because OnPopup may free this menu during it. The local reference
        // still leads to the caller's flag, whereas reading the member afterwards would touch a
        // freed object.
        bool& Running = FRunning;
        Running = true;
        TPopupMenu::Popup(X, Y);
        Running = false;
    }

private:
    bool& FRunning;
};

// A form with a panel that carries the menu and a check box that takes the focus.
class PopupMenuTest : public GuiTest {
protected:
    // One test also calls this by hand to rebuild the form for each of its rows. Popups, Clicked
    // and AfterClick are not reset here, so such a test must clear what it relies on.
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 300, 200);
        Panel = new TPanel(Form);
        Panel->SetBounds(10, 10, 200, 80);
        Panel->SetParent(Form);
        Box = new TCheckBox(Form);
        Box->SetBounds(10, 120, 120, 20);
        Box->SetParent(Form);
        // Must exist before the first AddItem call, which adds to this menu's root item unless
        // given a parent.
        Menu = new TTracedMenu(Form, InPopup);
        Close = AddItem("&Close");
        AddItem("-");
        // The double ampersand stands for a literal one, so the accelerator is X and not the
        // character after the first ampersand.
        Exit = AddItem("Save && E&xit");
        Exit->SetShortCut(ShortCut('Q', ssCtrl));
        Panel->SetPopupMenu(Menu);
        Box->SetPopupMenu(Menu);
        Menu->OnPopup = [this](TObject*) {
            ++Popups;
        };
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    }

    // Without a parent the item goes to the top level of the menu. The item is returned so that it
    // can serve as the parent of another.
    TMenuItem* AddItem(const String& Caption, TMenuItem* Parent = nullptr) {
        auto* Item = new TMenuItem(Form);
        Item->SetCaption(Caption);
        Item->OnClick = [this, Item](TObject* Sender) {
            EXPECT_EQ(Sender, Item);
            // Only once the menu has closed and its popping up is over.
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_FALSE(InPopup);
            // Recorded before AfterClick runs, since that may delete the item, its menu or the
            // whole form; nothing of the item is used after it.
            Clicked.push_back(Item->Caption());
            if (AfterClick)
                AfterClick();
        };
        (Parent ? Parent : Menu->Items())->Add(Item);
        return Item;
    }

    // Through the window, as the windowing system's click comes: Qt makes its context menu
    // request from the press there. The press may end the control and its window: the release
    // goes only where the window still is.
    void RightClick(TControl* Control, QPoint At) {
        QWidget* Widget = detail::WidgetOf(Control);
        const QPointer<QWindow> Window = Widget->window()->windowHandle();
        // Worked out before the press, as the widget may no longer exist when the release needs
        // the same point.
        const QPoint InWindow = Widget->mapTo(Widget->window(), At);
        QTest::mousePress(Window, Qt::RightButton, Qt::NoModifier, InWindow);
        if (Window)
            QTest::mouseRelease(Window, Qt::RightButton, Qt::NoModifier, InWindow);
    }

    void KeyOn(TWinControl* Control, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
        QTest::keyClick(detail::WidgetOf(Control), Key, Modifiers);
    }

    TForm* Form = nullptr;
    TPanel* Panel = nullptr;
    TCheckBox* Box = nullptr;
    TPopupMenu* Menu = nullptr;
    TMenuItem* Close = nullptr;
    TMenuItem* Exit = nullptr;
    // Counted by the OnPopup handler that SetUp installs; a test that replaces this handler no
    // longer counts.
    int Popups = 0;
    bool InPopup = false;
    std::vector<String> Clicked;
    // Runs at the end of an item's OnClick, if set; used to destroy objects from inside the
    // handler.
    std::function<void()> AfterClick;
};

TEST_F(PopupMenuTest, RightClickPopsTheMenuAtThePointerAndRunsTheChosenItemOnceAfterItCloses) {
    std::vector<TPoint> Asked;
    Panel->OnContextPopup = [&](TObject* Sender, TPoint MousePos, bool& Handled) {
        EXPECT_EQ(Sender, Panel);
        EXPECT_FALSE(Handled);
        Asked.push_back(MousePos);
    };
    MenuDriver Driver([](QMenu& Open) { ClickAction(Open, "Save && E&xit"); });
    RightClick(Panel, QPoint(30, 40));
    // The handler gets the point in the panel's own coordinates, while the menu's corner below is
    // the same point mapped to the screen.
    EXPECT_EQ(Asked, std::vector<TPoint>({{30, 40}}));
    EXPECT_EQ(Popups, 1);
    EXPECT_EQ(Driver.Opened.topLeft(), detail::WidgetOf(Panel)->mapToGlobal(QPoint(30, 40)));
    // The separator, added with the caption "-", shows up as an action with empty text. The
    // shortcut of the last item does not appear in its text.
    EXPECT_EQ(Driver.Actions, std::vector<QString>({"&Close", QString(), "Save && E&xit"}));
    ASSERT_TRUE(WaitFor([&] { return !Clicked.empty(); }));
    // Gives a wrongly repeated click the chance to arrive before the list is compared.
    ProcessEvents();
    EXPECT_EQ(Clicked, std::vector<String>({"Save && E&xit"}));
}

// What the user does in the open menu, and which item runs.
TEST_F(PopupMenuTest, TheChoiceInTheMenu) {
    // Prepare may be null. An empty Expected means that no item may run.
    struct Row {
        const char* Name;
        std::function<void()> Prepare;
        std::function<void(QMenu&)> InMenu;
        std::vector<String> Expected;
    };
    const std::vector<Row> Rows = {
        {"accelerator", nullptr, [](QMenu& M) { QTest::keyClick(&M, Qt::Key_C); }, {"&Close"}},
        {"accelerator after a literal &",
         nullptr,
         [](QMenu& M) { QTest::keyClick(&M, Qt::Key_X); },
         {"Save && E&xit"}},
        {"escape", nullptr, [](QMenu& M) { QTest::keyClick(&M, Qt::Key_Escape); }, {}},
        {"disabled item clicked",
         [this] { Close->SetEnabled(false); },
         [](QMenu& M) {
             ClickAction(M, "&Close");
             // Clicking a disabled item leaves the menu open, so Escape is needed to end its loop
             // and let the right click return.
             QTest::keyClick(&M, Qt::Key_Escape);
         },
         {}},
        {"disabled by OnPopup, its accelerator pressed",
         [this] {
             Menu->OnPopup = [this](TObject*) {
                 Close->SetEnabled(false);
             };
         },
         [](QMenu& M) {
             QTest::keyClick(&M, Qt::Key_C);
             // The key may or may not have closed the menu; Escape is sent only if it is still
             // open.
             if (M.isVisible())
                 QTest::keyClick(&M, Qt::Key_Escape);
         },
         {}},
        // Last: it leaves its sub-menu in place.
        {"an item of a sub-menu",
         [this] { AddItem("&Deep", AddItem("&More")); },
         [](QMenu& M) {
             QTest::keyClick(&M, Qt::Key_M);
             QWidget* SubMenu = QApplication::activePopupWidget();
             // If M opened no sub-menu, the active pop-up would still be the outer menu, and D
             // would go to the wrong one.
             ASSERT_NE(SubMenu, &M);
             QTest::keyClick(SubMenu, Qt::Key_D);
         },
         {"&Deep"}},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Clicked.clear();
        // Undoes what earlier rows changed: two of them disable this item, and one installs an
        // OnPopup that would disable it again.
        Close->SetEnabled(true);
        Menu->OnPopup = nullptr;
        if (R.Prepare)
            R.Prepare();
        MenuDriver Driver(R.InMenu);
        RightClick(Panel, QPoint(20, 20));
        EXPECT_FALSE(Driver.Opened.isNull());
        // Rows that expect nothing have no condition to wait for, so pending events are processed
        // instead, for all rows alike.
        ProcessEvents();
        ProcessEvents();
        EXPECT_EQ(Clicked, R.Expected);
    }
}

TEST_F(PopupMenuTest, TheKeyboardPopsTheMenuAtTheFocusedControl) {
    const struct {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } Rows[] = {{"menu key", Qt::Key_Menu, Qt::NoModifier},
                {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    Box->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return Box->Focused(); }));
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        Clicked.clear();
        std::vector<TPoint> Asked;
        Box->OnContextPopup = [&](TObject*, TPoint MousePos, bool&) {
            Asked.push_back(MousePos);
        };
        MenuDriver Driver([](QMenu& Open) { QTest::keyClick(&Open, Qt::Key_C); });
        KeyOn(Box, R.Key, R.Modifiers);
        // A request from the keyboard has no pointer position and reports (-1, -1); the menu then
        // opens at the control's top-left corner.
        EXPECT_EQ(Asked, std::vector<TPoint>({{-1, -1}}));
        EXPECT_EQ(Driver.Opened.topLeft(), detail::WidgetOf(Box)->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(WaitFor([&] { return !Clicked.empty(); }));
        EXPECT_EQ(Clicked, std::vector<String>({"&Close"}));
    }
    // F10 alone and the menu key with a modifier are other keys.
    std::vector<TPoint> Asked;
    // Replaces the handler set in the loop, which refers to a list that went out of scope with the
    // last row.
    Box->OnContextPopup = [&](TObject*, TPoint MousePos, bool&) {
        Asked.push_back(MousePos);
    };
    KeyOn(Box, Qt::Key_F10, Qt::NoModifier);
    KeyOn(Box, Qt::Key_Menu, Qt::ControlModifier);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(PopupMenuTest, AHandledRequestShowsNoMenu) {
    // A menu that shows all the same is closed again, so that the failure does not hang.
    MenuDriver Driver([](QMenu& Open) { QTest::keyClick(&Open, Qt::Key_Escape); });
    Panel->OnContextPopup = [](TObject*, TPoint, bool& Handled) {
        Handled = true;
    };
    RightClick(Panel, QPoint(20, 20));
    Box->OnContextPopup = Panel->OnContextPopup;
    Box->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return Box->Focused(); }));
    KeyOn(Box, Qt::Key_Menu, Qt::NoModifier);
    EXPECT_EQ(Popups, 0);
    EXPECT_TRUE(Driver.Opened.isNull());
}

// A handler may end what the menu was shown for; nothing of it is touched afterwards.
TEST_F(PopupMenuTest, HandlersThatEndTheMenuOrWhatItWasShownFor) {
    enum class Victim { Control, Menu, Form };
    enum class From { OnClick, OnContextPopup, OnPopup };
    const struct {
        const char* Name;
        From Handler;
        Victim Freed;
    } Rows[] = {
        {"OnClick frees the control", From::OnClick, Victim::Control},
        {"OnClick frees the menu", From::OnClick, Victim::Menu},
        {"OnClick frees the form", From::OnClick, Victim::Form},
        {"OnContextPopup frees the control", From::OnContextPopup, Victim::Control},
        {"OnPopup frees the menu", From::OnPopup, Victim::Menu},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        // Each row destroys part of the fixture, so it starts from a fresh one. Tearing down first
        // keeps the calls paired with the framework's own SetUp before the test and TearDown after
        // it.
        TearDown();
        Clicked.clear();
        SetUp();
        TComponent* Target = R.Freed == Victim::Control ? static_cast<TComponent*>(Panel)
                             : R.Freed == Victim::Menu  ? static_cast<TComponent*>(Menu)
                                                        : static_cast<TComponent*>(Form);
        // Reports the target's end without touching the target, which the pointer alone could not
        // do.
        TComponentWatch Watch(Target);
        const auto Free = [Target] {
            delete Target;
        };
        if (R.Handler == From::OnClick)
            AfterClick = Free;
        else if (R.Handler == From::OnContextPopup)
            Panel->OnContextPopup = [Free](TObject*, TPoint, bool&) {
                Free();
            };
        else
            Menu->OnPopup = [Free](TObject*) {
                Free();
            };
        MenuDriver Driver([](QMenu& Open) { QTest::keyClick(&Open, Qt::Key_C); });
        RightClick(Panel, QPoint(20, 20));
        // OnClick may come only after RightClick has returned, so the deletion is waited for.
        EXPECT_TRUE(WaitFor([&] { return Watch.Gone(); }));
        ProcessEvents();
        if (R.Handler == From::OnClick) {
            EXPECT_EQ(Clicked, std::vector<String>({"&Close"}));
        }
        if (R.Freed == Victim::Menu && Watch.Gone()) {
            EXPECT_EQ(Panel->PopupMenu(), nullptr);
            EXPECT_EQ(Box->PopupMenu(), nullptr);
        }
        // The function holds a pointer to the deleted target and would survive the next SetUp.
        AfterClick = nullptr;
    }
}

TEST_F(PopupMenuTest, AFreedMenuLeavesNoPopupMenuBehindAndARightClickPassesOn) {
    delete Menu;
    EXPECT_EQ(Panel->PopupMenu(), nullptr);
    EXPECT_EQ(Box->PopupMenu(), nullptr);
    std::vector<TPoint> Asked;
    Panel->OnContextPopup = [&](TObject*, TPoint MousePos, bool&) {
        Asked.push_back(MousePos);
    };
    // The request still reaches OnContextPopup with its point, although no menu follows.
    RightClick(Panel, QPoint(5, 6));
    EXPECT_EQ(Asked, std::vector<TPoint>({{5, 6}}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(MenuItemTest, SubItemsBelongToTheirParent) {
    TPopupMenu Menu(nullptr);
    TComponent Owner(nullptr);
    auto* First = new TMenuItem(&Owner);
    auto* Second = new TMenuItem(&Owner);
    auto* Nested = new TMenuItem(&Owner);
    Menu.Items()->Add(Second);
    Menu.Items()->Insert(0, First);
    Second->Add(Nested);
    // The items were created with Owner, but adding them to a parent took them out of its
    // component list.
    EXPECT_EQ(Owner.ComponentCount(), 0);
    ASSERT_EQ(Menu.Items()->Count(), 2);
    EXPECT_EQ(Menu.Items()->Items(0), First);
    EXPECT_EQ(Nested->Parent(), Second);

    // First already has a parent. The next call would close a cycle, as the root is an ancestor of
    // Nested through Second.
    EXPECT_THROW(Menu.Items()->Add(First), std::invalid_argument);
    EXPECT_THROW(Nested->Add(Menu.Items()), std::invalid_argument);
    // With two items, positions 0 to 2 are valid for inserting, but only 0 and 1 for deleting.
    EXPECT_THROW(Menu.Items()->Insert(3, new TMenuItem(&Owner)), std::out_of_range);
    EXPECT_THROW(Menu.Items()->Delete(2), std::out_of_range);

    TComponentWatch NestedWatch(Nested);
    // Position 1 is Second; deleting it frees its sub-item Nested too.
    Menu.Items()->Delete(1);
    EXPECT_TRUE(NestedWatch.Gone());
    EXPECT_EQ(Menu.Items()->Count(), 1);
    // An item deleted directly takes itself out of its parent's list.
    delete First;
    EXPECT_EQ(Menu.Items()->Count(), 0);
}

} // namespace
