#include "detail/AppEvents.h"

#include "Forms.h"
#include "detail/EventBoundary.h"
#include "detail/WidgetRegistry.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace detail {

TCustomForm* FormOf(const QWidget* Widget) {
    TControl* Control = ControlOf(Widget);
    while (Control && !dynamic_cast<TCustomForm*>(Control))
        Control = Control->Parent();
    return static_cast<TCustomForm*>(Control);
}

AppEvents* AppEvents::Instance() {
    static AppEvents* Watcher = nullptr;
    if (!Watcher && qApp) {
        Watcher = new AppEvents;
        Watcher->setParent(qApp); // goes with the application
        qApp->installEventFilter(Watcher);
        QObject::connect(qApp, &QApplication::focusChanged, Watcher, [](QWidget*, QWidget* Now) {
            Guarded([Now] { Instance()->FocusChanged(Now); });
        });
        QObject::connect(Watcher, &QObject::destroyed, [] { Watcher = nullptr; });
    }
    return Watcher;
}

void AppEvents::Install() {
    Instance();
}

void AppEvents::ControlGone(TControl* Control) {
    AppEvents* Self = Instance();
    if (!Self)
        return;
    if (Self->FMouseControl == Control)
        Self->FMouseControl = nullptr;
    if (Self->FCaptureControl == Control)
        Self->FCaptureControl = nullptr;
    if (Self->FFocusedForm == Control)
        Self->FFocusedForm = nullptr;
    for (auto It = Self->FFormWindows.begin(); It != Self->FFormWindows.end();)
        It = It.value() == Control ? Self->FFormWindows.erase(It) : std::next(It);
}

void AppEvents::SetCaptureControl(TControl* Control) {
    AppEvents* Self = Instance();
    if (!Self)
        return;
    // A press lands on the control under the mouse: whatever the moves said before, the mouse
    // is over the capturing control when the capture begins.
    if (Control)
        Self->MouseNowOver(Control);
    Self->FCaptureControl = Control;
}

TControl* AppEvents::CaptureControl() {
    AppEvents* Self = Instance();
    return Self ? Self->FCaptureControl : nullptr;
}

TCustomForm* AppEvents::FocusedForm() {
    AppEvents* Self = Instance();
    return Self ? Self->FFocusedForm : nullptr;
}

void AppEvents::WatchFormWindow(QWidget* Window, TCustomForm* Form) {
    AppEvents* Self = Instance();
    Self->FFormWindows.insert(Window, Form);
}

void AppEvents::UnwatchFormWindow(QWidget* Window) {
    Instance()->FFormWindows.remove(Window);
}

void AppEvents::WatchMDIClient(QMdiArea* Client) {
    // Every MDI area filters the application's Ctrl+Tab for a switching scheme of its own, and
    // the filter installed last runs first: installing ours again puts the MDI keys back in
    // our hands.
    qApp->installEventFilter(Instance());
    QObject::connect(Client, &QMdiArea::subWindowActivated, Instance(), [](QMdiSubWindow* Window) {
        Guarded([Window] { Instance()->SubWindowActivated(Window); });
    });
}

// --- mouse enter and leave -------------------------------------------------------------------

void AppEvents::UpdateMouseControl() {
    AppEvents* Self = Instance();
    if (!Self || !Self->FHaveMousePos)
        return;
    Self->MouseNowOver(ControlOf(QApplication::widgetAt(Self->FLastMousePos)));
}

void AppEvents::MouseNowOver(TControl* Target) {
    // While a press is in progress only the capturing control hears of entering and leaving;
    // the control under the mouse hears of it once the press ends (UpdateMouseControl).
    if (FCaptureControl && Target != FCaptureControl)
        Target = nullptr;
    if (Target == FMouseControl)
        return;
    TControl* Left = FMouseControl;
    FMouseControl = Target;
    if (Left)
        Left->CMMouseLeave(Left);
    // A leave handler may have destroyed the target; ControlGone clears it then.
    if (Target && FMouseControl == Target)
        Target->CMMouseEnter(Target);
}

// --- focus and activation --------------------------------------------------------------------

void AppEvents::MDIChildTookOver(TCustomForm* Child) {
    if (AppEvents* Self = Instance())
        Self->SetFocusedForm(Child);
}

void AppEvents::SuspendActivation(bool Suspended) {
    if (AppEvents* Self = Instance())
        Self->FActivationSuspended = Suspended;
}

void AppEvents::SetFocusedForm(TCustomForm* Form) {
    if (Form == FFocusedForm || FActivationSuspended)
        return;
    TCustomForm* Previous = FFocusedForm;
    FFocusedForm = Form;
    if (Previous)
        Previous->Deactivate();
    if (Form && FFocusedForm == Form)
        Form->Activate();
}

void AppEvents::FocusChanged(QWidget* Now) {
    if (Now)
        if (TCustomForm* Form = FormOf(Now))
            SetFocusedForm(Form);
}

void AppEvents::SubWindowActivated(QMdiSubWindow* Window) {
    // Null only means the main window lost the focus; the child stays the focused form.
    if (!Window)
        return;
    // When the focus is elsewhere in the program, the focus change decides.
    QWidget* Focus = QApplication::focusWidget();
    if (Focus && Focus != Window && !Window->isAncestorOf(Focus))
        return;
    if (TCustomForm* Form = FormOf(Window))
        SetFocusedForm(Form);
}

// --- events ----------------------------------------------------------------------------------

bool AppEvents::HandleMDIKey(QObject* Watched, QEvent* Event) {
    auto* Key = static_cast<QKeyEvent*>(Event);
    const Qt::KeyboardModifiers Modifiers =
        Key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    enum { None, CloseChild, NextChild, PreviousChild } Action = None;
    if (Modifiers == Qt::ControlModifier && Key->key() == Qt::Key_F4)
        Action = CloseChild;
    else if (Modifiers == Qt::ControlModifier &&
             (Key->key() == Qt::Key_F6 || Key->key() == Qt::Key_Tab))
        Action = NextChild;
    else if (Modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
             (Key->key() == Qt::Key_F6 || Key->key() == Qt::Key_Backtab ||
              Key->key() == Qt::Key_Tab))
        Action = PreviousChild;
    if (Action == None || !Watched->isWidgetType())
        return false;
    TCustomForm* Child = FormOf(static_cast<QWidget*>(Watched));
    if (!Child || Child->FormStyle() != fsMDIChild)
        return false;
    if (Event->type() == QEvent::ShortcutOverride) {
        Event->accept(); // keeps Qt's own shortcuts for these keys out
        return true;
    }
    if (Key->isAutoRepeat() && Action == CloseChild)
        return true;
    auto* Frame = qobject_cast<QMdiSubWindow*>(Child->WindowWidget());
    QMdiArea* Client = Frame ? Frame->mdiArea() : nullptr;
    switch (Action) {
    case CloseChild:
        Child->Close();
        break;
    case NextChild:
        if (Client)
            Client->activateNextSubWindow();
        break;
    case PreviousChild:
        if (Client)
            Client->activatePreviousSubWindow();
        break;
    case None:
        break;
    }
    return true;
}

bool AppEvents::HandleFormWindowEvent(TCustomForm* Form, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::Close:
        // The form decides: close query, close handler, close action.
        Event->ignore();
        Form->Close();
        return true;
    case QEvent::WindowStateChange:
        Form->WindowStateChanged();
        return false;
    case QEvent::WindowActivate:
        // A window with nothing in it that takes the focus still becomes the focused form
        // when the windowing system activates it; otherwise the focus change that follows
        // activation decides.
        if (Form->FormStyle() != fsMDIChild) {
            const QPointer<QWidget> Window(Form->WindowWidget());
            QMetaObject::invokeMethod(
                this,
                [this, Window, Form] {
                    if (Window && QApplication::activeWindow() == Window &&
                        !QApplication::focusWidget())
                        Guarded([&] { SetFocusedForm(Form); });
                },
                Qt::QueuedConnection);
        }
        return false;
    case QEvent::Resize:
    case QEvent::Move:
        Form->WindowGeometryChanged();
        return false;
    default:
        return false;
    }
}

bool AppEvents::eventFilter(QObject* Watched, QEvent* Event) {
    bool Handled = false;
    Guarded([&] { Handled = FilterEvent(Watched, Event); });
    return Handled;
}

bool AppEvents::FilterEvent(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        FLastMousePos = static_cast<QMouseEvent*>(Event)->globalPosition().toPoint();
        FHaveMousePos = true;
        if (Event->type() == QEvent::MouseMove)
            MouseNowOver(ControlOf(QApplication::widgetAt(FLastMousePos)));
        break;
    }
    case QEvent::Enter:
        FLastMousePos = static_cast<QEnterEvent*>(Event)->globalPosition().toPoint();
        FHaveMousePos = true;
        MouseNowOver(ControlOf(QApplication::widgetAt(FLastMousePos)));
        break;
    case QEvent::Leave:
        // The mouse left one of the program's windows; if it went into another, that one's
        // enter follows.
        if (Watched->isWindowType())
            MouseNowOver(nullptr);
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (HandleMDIKey(Watched, Event))
            return true;
        break;
    case QEvent::ApplicationPaletteChange:
    case QEvent::ApplicationFontChange:
        // The application hears first, before its windows: every control shows its system
        // colours and default font anew.
        if (Watched == qApp)
            ForEachControl([](TControl& Control) { Control.ApplicationLookChanged(); });
        break;
    default:
        break;
    }
    if (auto It = FFormWindows.constFind(Watched); It != FFormWindows.constEnd())
        return HandleFormWindowEvent(It.value(), Event);
    return false;
}

} // namespace detail
