/*
 * Lets event handlers destroy the control or form that called them, and checks that the program
 * survives it. Each row of Cases has an Arrange step that prepares the victim and its handler, and
 * a Drive step that sends the input; the one test body runs them in this order. The end goes
 * through EndVictim, which deletes or releases the victim as the row says and clears Victim, while
 * Handled counts the handler's runs. Drive steps that need the victim read it from Victim, so they
 * must do so before the handler has run. At the end a click on the witness button shows that input
 * still arrives.
 */
#include "mdi_forms.h"
#include <rizeriveva/app/Dialogs.h>
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

using namespace rizeriveva;

namespace {

// A speed button with mouse handlers of its own, as a program's subclass adds them.
class TMouseHandledButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // When CallHandler returns false the method leaves at once, without reaching the base class,
    // so nothing touches a button that its handler has ended. Calls for another Source skip the
    // handler and go straight to the base class.
    void CMMouseEnter(TControl* Source) override {
        if (Source == this && !CallHandler(OnMouseEnter, this))
            return;
        TSpeedButton::CMMouseEnter(Source);
    }
    void CMMouseLeave(TControl* Source) override {
        if (Source == this && !CallHandler(OnMouseLeave, this))
            return;
        TSpeedButton::CMMouseLeave(Source);
    }
};

// An MDI child whose creation handler is in place before its creation step, as a layout binds
// it.
class TCreatedChild : public TTestChild {
public:
    // The handler can end the child before this returns, so the result is only good if the handler
    // leaves the child alone; the ChildCreated row ignores it.
    static TCreatedChild* CreateChild(TComponent* AOwner, TNotifyEvent Handler) {
        auto* Child = new TCreatedChild(AOwner, std::move(Handler));
        Child->AfterConstruction();
        return Child;
    }

private:
    TCreatedChild(TComponent* AOwner, TNotifyEvent Handler)
        : TTestChild(AOwner, "Created", nullptr) {
        OnCreate = std::move(Handler);
    }
};

// Declared ahead because the case's functions take the fixture, while the fixture's base class
// needs the case type.
class HandlerEndsSender;

struct SenderEndCase {
    const char* Name;
    // Makes the victim (the sender or its form) with a handler that ends it through
    // T.EndVictim() and goes on using what it captured, as handlers do.
    std::function<void(HandlerEndsSender& T)> Arrange;
    // The input that runs the handler.
    std::function<void(HandlerEndsSender& T)> Drive;
    // The handler runs inside Qt's own work on the form's window (its activation, its resize),
    // which goes on with the window once the handler has returned: from such a handler a form
    // ends itself by Release, as with the classic class library, never by delete. The row shows
    // that Release ends it once the event is done.
    bool EndsByRelease = false;
};

void PrintTo(const SenderEndCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// The main form of an MDI program with a witness button on its tool panel: after the victim's
// end the program goes on, and the witness still answers a click.
class HandlerEndsSender : public MDIMainFormTest,
                          public ::testing::WithParamInterface<SenderEndCase> {
public:
    using MDIMainFormTest::Main;

    // Victim is cleared before the destructor or Release runs, so a second call, even one made
    // from within the first, stops at the assertion instead of ending the component twice.
    void EndVictim() {
        ASSERT_NE(Victim, nullptr) << "ended twice";
        if (!GetParam().EndsByRelease) {
            delete std::exchange(Victim, nullptr);
            return;
        }
        // The watch is set up first, while the victim certainly exists; it is the only means left
        // to see the form go once Victim is cleared.
        Released = std::make_unique<TComponentWatch>(Victim);
        // The cast holds because the rows with EndsByRelease all have a form as their victim.
        static_cast<TCustomForm*>(std::exchange(Victim, nullptr))->Release();
        EXPECT_FALSE(Released->Gone()) << "Release waits until the event is done";
    }

    // The victim goes while the next message box is open, in the box's own message loop.
    void EndVictimWhileAMessageBoxShows() {
        Answerer = std::make_unique<MessageBoxAnswerer>();
        Answerer->BeforeAnswer = [this] {
            EndVictim();
        };
    }

    // Makes the new control the victim. The main form owns it whatever its parent is. With the
    // default width it covers 10 to 70 across for Left 10, and 10 to 32 down, well clear of the
    // witness at 600.
    template <class T> T* NewControl(TWinControl* Parent, int Left, int Width = 60) {
        auto* Control = new T(Main);
        Control->SetBounds(Left, 10, Width, 22);
        Control->SetParent(Parent);
        Victim = Control;
        return Control;
    }

    TTestChild* NewChild(const String& Caption) {
        TTestChild* Child = TTestChild::CreateChild(Application, Caption);
        // An expectation rather than an assertion, which could not be used in a function that
        // returns a value.
        EXPECT_TRUE(WaitFor([&] { return Child->Active(); }));
        return Child;
    }

    // Null before Arrange and after the end; typed as a component so that it can hold a control as
    // well as a form.
    TComponent* Victim = nullptr;
    std::unique_ptr<TComponentWatch> Released; // the form that a handler released
    int Handled = 0;
    TTestChild* Other = nullptr; // a child to switch to
    // Kept in the fixture because the box opens only during Drive, after the Arrange step that
    // made the answerer has returned.
    std::unique_ptr<MessageBoxAnswerer> Answerer;

protected:
    void SetUp() override {
        MDIMainFormTest::SetUp();
        Witness = new TSpeedButton(Main);
        Witness->SetBounds(600, 10, 60, 22);
        Witness->SetParent(Main->ToolPanel);
        Witness->OnClick = [this](TObject*) {
            ++WitnessClicks;
        };
    }

    TSpeedButton* Witness = nullptr;
    int WitnessClicks = 0;
};

TEST_P(HandlerEndsSender, TheProgramGoesOnWithoutTheSender) {
    const SenderEndCase& Case = GetParam();
    Case.Arrange(*this);

    Case.Drive(*this);

    // Some inputs reach the handler only through the event loop, so the count is waited for; the
    // check after it catches a handler that ran twice.
    EXPECT_TRUE(WaitFor([&] { return Handled > 0; }));
    EXPECT_EQ(Handled, 1);
    EXPECT_EQ(Victim, nullptr) << "the handler did not run or did not end its sender";
    if (Case.EndsByRelease) {
        ASSERT_NE(Released, nullptr);
        EXPECT_TRUE(WaitFor([&] { return Released->Gone(); }))
            << "the released form is still there";
    }
    // The answerer goes before the closing check, and the queued events run, so that work left
    // over from the victim's end happens before the witness is clicked.
    Answerer.reset();
    ProcessEvents();
    MouseClick(Witness);
    EXPECT_EQ(WitnessClicks, 1);
}

// A handler that ends the victim, then counts itself through what it captured: a handler goes
// on using its captures, which must outlive its control.
template <class Event = TNotifyEvent> Event EndingHandler(HandlerEndsSender& T) {
    // The trailing auto&... accepts whatever further arguments an event passes by reference, such
    // as the close action, so one lambda serves TNotifyEvent, TCloseEvent and TCloseQueryEvent.
    // Those arguments are left as they came.
    return [&T](TObject*, auto&...) {
        T.EndVictim();
        ++T.Handled;
    };
}

void ClickableButton(HandlerEndsSender& T) {
    auto* Button = T.NewControl<TSpeedButton>(T.Main->ToolPanel, 10);
    // The ampersand marks G as the accelerator, which the row that presses Alt+G relies on.
    Button->SetCaption("&Go");
    Button->OnClick = EndingHandler(T);
}

void CheckBox(HandlerEndsSender& T) {
    auto* Box = T.NewControl<TCheckBox>(T.Main->ToolPanel, 10, 97);
    Box->OnClick = EndingHandler(T);
    // The space bar row sends its key to whatever has the focus, so the box must have it.
    Box->SetFocus();
}

void SpinEdit(HandlerEndsSender& T) {
    auto* Edit = T.NewControl<TSpinEdit>(T.Main->ToolPanel, 10);
    Edit->OnChange = EndingHandler(T);
    Edit->SetFocus();
}

void EnterableButton(HandlerEndsSender& T) {
    auto* Button = T.NewControl<TMouseHandledButton>(T.Main->ToolPanel, 10);
    Button->OnMouseEnter = EndingHandler(T);
}

TControl* VictimControl(HandlerEndsSender& T) {
    return static_cast<TControl*>(T.Victim);
}

// Handlers on a child form; the children are created first, as they would be in the program.
void WithChildren(HandlerEndsSender& T, const std::function<void(TTestChild& Victim)>& Set) {
    TTestChild* Victim = T.NewChild("Victim");
    T.Other = T.NewChild("Other");
    T.Victim = Victim;
    // The handler is attached last: creating the children activates Victim and then Other, and an
    // OnActivate handler set earlier would end the victim before Drive.
    Set(*Victim);
}

// A window of its own beside the main form, shown but not active.
TForm* NewWindow(HandlerEndsSender& T) {
    auto* Window = new TForm(Application);
    Window->SetBounds(250, 150, 200, 120);
    Window->Show();
    // Hands the activation back to the main form, so that activating the window is left for Drive.
    // Callers attach their handlers after this, so these changes do not run them.
    EXPECT_TRUE(ActivateWindow(detail::WidgetOf(T.Main)));
    T.Victim = Window;
    return Window;
}

TTestChild* VictimChild(HandlerEndsSender& T) {
    return static_cast<TTestChild*>(T.Victim);
}

const SenderEndCase Cases[] = {
    {"SpeedButtonClickedWithTheMouse", ClickableButton,
     [](HandlerEndsSender& T) {
         MouseClick(VictimControl(T));
     }},
    {"SpeedButtonClickedByItsAccelerator", ClickableButton,
     [](HandlerEndsSender& T) {
         // The key goes to the main form's widget, not to the button: the button has to be found
         // by its accelerator.
         QTest::keyClick(detail::WidgetOf(T.Main), Qt::Key_G, Qt::AltModifier);
     }},
    {"SpeedButtonPressedByAnAssistiveTool", ClickableButton,
     [](HandlerEndsSender& T) {
         QAccessibleInterface* Button =
             QAccessible::queryAccessibleInterface(detail::WidgetOf(VictimControl(T)));
         // Presses the button through its accessibility interface, with no mouse or key event
         // involved.
         Button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
     }},
    {"SpeedButtonGoesWhileItsClickShowsAMessageBox",
     [](HandlerEndsSender& T) {
         auto* Button = T.NewControl<TSpeedButton>(T.Main->ToolPanel, 10);
         T.EndVictimWhileAMessageBoxShows();
         // This handler does not end the button itself. The answerer does so while ShowMessage is
         // waiting, and the handler then returns into a click whose button is gone.
         Button->OnClick = [&T](TObject*) {
             ShowMessage("Going");
             ++T.Handled;
         };
     },
     [](HandlerEndsSender& T) {
         MouseClick(VictimControl(T));
     }},
    {"CheckBoxClickedWithTheMouse", CheckBox,
     [](HandlerEndsSender& T) {
         // Straight to the widget: the shared click helper looks at the control after the release.
         QTest::mouseClick(detail::WidgetOf(VictimControl(T)), Qt::LeftButton, Qt::NoModifier,
                           QPoint(6, 8));
     }},
    {"CheckBoxToggledWithTheSpaceBar", CheckBox,
     [](HandlerEndsSender&) {
         PressKey(Qt::Key_Space);
     }},
    {"SpinEditSteppedWithTheUpKey", SpinEdit,
     [](HandlerEndsSender&) {
         PressKey(Qt::Key_Up);
     }},
    {"SpinEditTypedInto", SpinEdit,
     [](HandlerEndsSender&) {
         PressKey(Qt::Key_5);
     }},
    {"SpinEditGoesWhileTheErrorOfItsHandlerShows",
     [](HandlerEndsSender& T) {
         auto* Edit = T.NewControl<TSpinEdit>(T.Main->ToolPanel, 10);
         T.EndVictimWhileAMessageBoxShows();
         Edit->OnChange = [&T](TObject*) {
             // Counted before the throw, as nothing after it would run. The edit ends later, while
             // the message box with the error is open.
             ++T.Handled;
             throw std::runtime_error("No such width");
         };
         Edit->SetFocus();
     },
     [](HandlerEndsSender&) {
         PressKey(Qt::Key_Up);
     }},
    {"AlignedPanelResizedWithItsWindow",
     [](HandlerEndsSender& T) {
         auto* Panel = T.NewControl<TPanel>(T.Main, 0);
         Panel->SetAlign(alTop);
         // Attached after the alignment, so that the resize it causes is not counted; widening the
         // window by 40 then stretches the panel and runs the handler.
         Panel->OnResize = EndingHandler(T);
     },
     [](HandlerEndsSender& T) {
         QWidget* Window = detail::WindowOf(T.Main);
         Window->resize(Window->width() + 40, Window->height());
     }},
    {"ButtonEnteredFromOutsideItsWindow", EnterableButton,
     [](HandlerEndsSender& T) {
         MouseMove(VictimControl(T));
     }},
    {"ButtonEnteredFromItsPanel",
     [](HandlerEndsSender& T) {
         EnterableButton(T);
         // Rests the mouse on the panel, at 300 and so right of the button's edge at 70, to make
         // the next move an entry from the panel and not from outside the window.
         MouseMove(T.Main->ToolPanel, QPoint(300, 40));
     },
     [](HandlerEndsSender& T) {
         MouseMove(VictimControl(T));
     }},
    {"ButtonShownUnderTheMouse",
     [](HandlerEndsSender& T) {
         EnterableButton(T);
         VictimControl(T)->SetVisible(false);
         // The point (40, 21) is the middle of the hidden button: 10 + 60 / 2 and 10 + 22 / 2.
         // Showing the button then puts it under a mouse that does not move.
         MouseMove(T.Main->ToolPanel, QPoint(40, 21));
     },
     [](HandlerEndsSender& T) {
         VictimControl(T)->SetVisible(true);
     }},
    {"ButtonLeftByTheMouse",
     [](HandlerEndsSender& T) {
         auto* Button = T.NewControl<TMouseHandledButton>(T.Main->ToolPanel, 10);
         MouseMove(Button);
         // Set once the mouse is on the button, so that the move off it in Drive is what runs the
         // handler.
         Button->OnMouseLeave = EndingHandler(T);
     },
     [](HandlerEndsSender& T) {
         MouseMove(T.Main->ToolPanel, QPoint(300, 40));
     }},
    {"ChildActivated",
     [](HandlerEndsSender& T) {
         WithChildren(T, [&T](TTestChild& Victim) { Victim.OnActivate = EndingHandler(T); });
     },
     [](HandlerEndsSender& T) { VictimChild(T)->Show(); }, true},
    {"ChildDeactivated",
     [](HandlerEndsSender& T) {
         WithChildren(T, [&T](TTestChild& Victim) {
             // The victim must be active before it can be deactivated; showing Other in Drive then
             // takes the activation away.
             Victim.Show();
             EXPECT_TRUE(WaitFor([&] { return Victim.Active(); }));
             Victim.OnDeactivate = EndingHandler(T);
         });
     },
     [](HandlerEndsSender& T) {
         T.Other->Show();
     }},
    {"ChildClosedByItsCloseBox",
     [](HandlerEndsSender& T) {
         WithChildren(T,
                      [&T](TTestChild& Victim) { Victim.OnClose = EndingHandler<TCloseEvent>(T); });
     },
     [](HandlerEndsSender& T) {
         // Closes the frame rather than the form, so the request comes in from Qt's side, as it
         // does from the close box.
         VictimChild(T)->SubWindow()->close();
     }},
    {"ChildAskedWhetherItMayClose",
     [](HandlerEndsSender& T) {
         WithChildren(T, [&T](TTestChild& Victim) {
             Victim.OnCloseQuery = EndingHandler<TCloseQueryEvent>(T);
         });
     },
     [](HandlerEndsSender& T) {
         VictimChild(T)->SubWindow()->close();
     }},
    {"ChildActivatedByAClickOnItsFrame",
     [](HandlerEndsSender& T) {
         WithChildren(T, [&T](TTestChild& Victim) { Victim.OnActivate = EndingHandler(T); });
     },
     [](HandlerEndsSender& T) {
         QTest::mouseClick(VictimChild(T)->SubWindow(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(40, 8));
     },
     true},
    {"ChildClosedWithCtrlF4",
     [](HandlerEndsSender& T) {
         WithChildren(T, [&T](TTestChild& Victim) {
             // Ctrl+F4 closes the active child, which is Other after WithChildren, so the victim
             // is brought forward first.
             Victim.Show();
             EXPECT_TRUE(WaitFor([&] { return Victim.Active(); }));
             Victim.OnClose = EndingHandler<TCloseEvent>(T);
         });
     },
     [](HandlerEndsSender&) {
         PressKey(Qt::Key_F4, Qt::ControlModifier);
     }},
    {
        "ChildResizedWithItsFrame",
        [](HandlerEndsSender& T) {
            WithChildren(T, [&T](TTestChild& Victim) { Victim.OnResize = EndingHandler(T); });
        },
        [](HandlerEndsSender& T) {
            // Resizing the frame makes the form follow, so OnResize runs inside Qt's handling of
            // the frame's resize.
            QWidget* Frame = VictimChild(T)->SubWindow();
            Frame->resize(Frame->width() + 40, Frame->height());
        },
        true,
    },
    {"WindowActivated", [](HandlerEndsSender& T) { NewWindow(T)->OnActivate = EndingHandler(T); },
     [](HandlerEndsSender& T) { ActivateWindow(detail::WidgetOf(static_cast<TForm*>(T.Victim))); },
     true},
    {
        "WindowDeactivated",
        [](HandlerEndsSender& T) {
            TForm* Window = NewWindow(T);
            EXPECT_TRUE(ActivateWindow(detail::WidgetOf(Window)));
            EXPECT_TRUE(WaitFor([&] { return Window->Active(); }));
            // Attached only when the window is known to be active, so the handler answers the
            // deactivation that Drive causes.
            Window->OnDeactivate = EndingHandler(T);
        },
        [](HandlerEndsSender& T) {
            ActivateWindow(detail::WidgetOf(T.Main));
            QTest::mouseClick(T.Main->Editor, Qt::LeftButton);
        },
    },
    {"WindowClosedByItsCloseBox",
     [](HandlerEndsSender& T) { NewWindow(T)->OnClose = EndingHandler<TCloseEvent>(T); },
     [](HandlerEndsSender& T) {
         // A window of its own has no MDI frame around it, so here the form's widget itself is
         // closed.
         detail::WidgetOf(static_cast<TForm*>(T.Victim))->close();
     }},
    {
        "ChildCreated",
        [](HandlerEndsSender&) {},
        [](HandlerEndsSender& T) {
            TCreatedChild::CreateChild(Application, [&T](TObject* Sender) {
                // The child does not exist until Drive creates it, so the handler takes the victim
                // from Sender, and Arrange has nothing to do.
                T.Victim = static_cast<TComponent*>(Sender);
                T.EndVictim();
                ++T.Handled;
            });
        },
    },
};

INSTANTIATE_TEST_SUITE_P(Kinds, HandlerEndsSender, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
