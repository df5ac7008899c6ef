#include <rizeriveva/forms/detail/ForeignWindow.h>

#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/detail/ActivationRequest.h>
#include <rizeriveva/forms/detail/FormActivation.h>
#include <rizeriveva/forms/detail/MDIStackingOrder.h>
#include <rizeriveva/forms/detail/UserInputWindow.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShowEvent>
#include <QWidget>

#include <functional>
#include <utility>

namespace rizeriveva::detail {

namespace {

// The window that holds Sub's area comes back with it, in the state it had before it was
// minimized: a subwindow brought forward in a window left minimized or hidden is never seen.
void BringBackHolder(QMdiSubWindow& Sub) {
    QWidget* Holder = Sub.window();
    if (Holder == &Sub)
        return;
    if (Holder->isMinimized())
        Holder->setWindowState(Holder->windowState() & ~Qt::WindowMinimized);
    if (Holder->isHidden())
        Holder->show();
    Holder->raise();
    if (!Holder->isActiveWindow())
        Holder->activateWindow();
}

// Asks Area to activate Sub; true when it did. A subwindow whose area holds it active no more
// may still carry the active mark in its state (minimized while it held the focus but its area
// was hidden, say): the area takes its activation then for no change of state, and records
// none. The mark goes before the activation.
bool AskToActivate(QMdiArea& Area, QMdiSubWindow& Sub) {
    if (Area.activeSubWindow() != &Sub && Sub.windowState().testFlag(Qt::WindowActive))
        Sub.overrideWindowState(Sub.windowState() & ~Qt::WindowActive);
    Area.setActiveSubWindow(&Sub);
    return Area.activeSubWindow() == &Sub;
}

// An area switches activation off for its visible subwindows while it is hidden, and on again
// for those visible when it is shown: a subwindow hidden in between (closed, kept, while its
// main window was minimized) refuses activation for good, a click into it included. The
// area's own show handling is what turns it on again; it lays out nothing that is not pending.
// While its activation was off, another subwindow may have become active without taking the
// subwindow's own active flag, which the area forgets only while it holds none active.
void ActivateInArea(QMdiSubWindow& Sub) {
    QMdiArea& Area = *Sub.mdiArea();
    if (!AskToActivate(Area, Sub) && Sub.isVisible() && Sub.isEnabled() && Area.isVisible()) {
        QShowEvent Shown;
        QCoreApplication::sendEvent(&Area, &Shown);
        if (!AskToActivate(Area, Sub)) {
            Area.setActiveSubWindow(nullptr);
            AskToActivate(Area, Sub);
        }
    }
    // A window that is not active yet gets the focus back where it last was once it is: in
    // another subwindow, which its area would then activate in place of this one.
    if (Sub.window() != &Sub && !Sub.window()->isActiveWindow())
        FocusInto(Sub);
}

// What the window's owner and the windowing system do to it, as far as the form hears of it.
class ForeignWindowFilter final : public QObject {
public:
    ForeignWindowFilter(QWidget& Window, std::function<void(QEvent::Type)> Heard)
        : QObject(&Window), FHeard(std::move(Heard)) {
        Window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::WindowActivate:
        case QEvent::Show:
        case QEvent::Close:
        case QEvent::WindowTitleChange:
        case QEvent::ModifiedChange:
        case QEvent::WindowIconChange:
            Guarded([&] { FHeard(Event->type()); });
            break;
        default:
            break;
        }
        // The window's owner decides everything, its closing included.
        return false;
    }

private:
    std::function<void(QEvent::Type)> FHeard;
};

} // namespace

bool ForeignWindow::CanStandFor(const QWidget& Window) {
    return Window.isWindow() || qobject_cast<const QMdiSubWindow*>(&Window);
}

ForeignWindow::ForeignWindow(TControl& Form, QWidget* Surface, FormWindowClient& Client,
                             QWidget& Window, TWindowLookEvent LooksChanged)
    : FForm(Form), FClient(Client), FLooksChanged(std::move(LooksChanged)), FWindow(&Window) {
    // The form's own widget never shows: the window stands in its place.
    Surface->hide();
    FEndNotice = QObject::connect(&Window, &QObject::destroyed, Surface,
                                  [this] { Guarded([this] { Ended(); }); });
    FFilter = new ForeignWindowFilter(Window, [this](QEvent::Type Type) { Heard(Type); });
    WatchSubWindowActivation();
    // A request to activate a window of its own speaks for the window that holds the user's
    // input; a subwindow's area activates it without asking anyone.
    if (!SubWindow())
        FollowUserInput();
}

ForeignWindow::~ForeignWindow() {
    Withdraw();
}

QMdiSubWindow* ForeignWindow::SubWindow() const {
    // A subwindow taken out of its area (QMdiArea::removeSubWindow) is a window of its own.
    auto* Sub = qobject_cast<QMdiSubWindow*>(FWindow.data());
    return Sub && Sub->mdiArea() ? Sub : nullptr;
}

bool ForeignWindow::IsActiveNow() const {
    if (!FWindow)
        return false;
    if (const QMdiSubWindow* Sub = SubWindow())
        return Sub->mdiArea()->activeSubWindow() == Sub;
    return FWindow->isActiveWindow();
}

bool ForeignWindow::TakeActivation() {
    // The window may have been activated while the program's own loop ran during its
    // registration: its form is the focused one already, but heard that before its handlers
    // were set. Where the window is active still, the form hears it again now; where it is not
    // any more, the form stops being the focused one, which would swallow its next activation.
    if (!IsActiveNow()) {
        if (FormActivation::FocusedForm() == &FForm)
            FormActivation::FocuslessWindowActivated(nullptr);
        return false;
    }
    if (FormActivation::FocusedForm() == &FForm)
        FClient.Activated();
    else
        FormActivation::FocuslessWindowActivated(&FForm);
    return true;
}

void ForeignWindow::Heard(QEvent::Type Type) {
    switch (Type) {
    case QEvent::WindowStateChange:
        FClient.StateChanged();
        FollowAreaActivation();
        break;
    case QEvent::Show:
        FollowAreaActivation();
        break;
    case QEvent::WindowActivate:
        // A subwindow hears this when the window that holds its area becomes active, and its
        // area tells nobody of its active subwindow then: that one is active again. Any other
        // activation of a subwindow is its area's to tell.
        if (!SubWindow() || IsActiveNow())
            FormActivation::FocuslessWindowActivated(&FForm);
        break;
    case QEvent::Close: {
        // Whether the owner let it close shows only after the event: a close that hid the
        // window closed it for good, as the user sees it. A window hidden before is left as it
        // was by any close that does not destroy it. Dropped with the filter, should the
        // window go first.
        const bool WasShown = !FWindow->isHidden();
        QMetaObject::invokeMethod(
            FFilter, [this, WasShown] { Guarded([&] { CloseHandled(WasShown); }); },
            Qt::QueuedConnection);
        break;
    }
    case QEvent::WindowTitleChange:
    case QEvent::ModifiedChange:
        if (FLooksChanged)
            FLooksChanged(wlTitle);
        break;
    case QEvent::WindowIconChange:
        if (FLooksChanged)
            FLooksChanged(wlIcon);
        break;
    default:
        break;
    }
}

void ForeignWindow::FollowAreaActivation() {
    // A subwindow hidden while its area held it active stays the area's active one, and shown
    // again (or brought out of its minimized state) in the window the user works in, it is the
    // active window, though the area tells nobody and the window heard no activation.
    if (SubWindow() && FWindow->isActiveWindow() && IsActiveNow())
        FormActivation::FocuslessWindowActivated(&FForm);
}

void ForeignWindow::CloseHandled(bool WasShown) {
    if (FWindow && WasShown && FWindow->isHidden())
        Ended();
}

void ForeignWindow::WatchSubWindowActivation() {
    QMdiSubWindow* Sub = SubWindow();
    QMdiArea* Area = Sub ? Sub->mdiArea() : nullptr;
    if (!Area)
        return;
    // A null activation only means that the area's window lost the focus: the subwindow that
    // was active stays the one the form knows as active.
    FActivationNotice =
        QObject::connect(Area, &QMdiArea::subWindowActivated, FFilter, [this](QMdiSubWindow* Now) {
            if (Now && Now == FWindow)
                Guarded([this] { FormActivation::FocuslessWindowActivated(&FForm); });
        });
}

QSize ForeignWindow::ClientSize() const {
    return FWindow ? FWindow->size() : QSize();
}

void ForeignWindow::Show() {
    if (!FWindow)
        return;
    // A subwindow's close closes the widget it holds as well: the frame shown again alone
    // would be empty, and nothing in it could take the focus that keeps it active.
    const QMdiSubWindow* Sub = SubWindow();
    if (Sub && Sub->isHidden() && Sub->widget() && Sub->widget()->isHidden())
        Sub->widget()->show();
    FWindow->show();
}

void ForeignWindow::BringToFront() {
    if (!FWindow)
        return;
    FWindow->raise();
    if (QMdiSubWindow* Sub = SubWindow()) {
        BringBackHolder(*Sub);
        ActivateInArea(*Sub);
        // The area tells nobody when the subwindow was its active one already (hidden, or in
        // a window that was not active): the form becomes the active form all the same.
        TakeActivation();
        // The area activates its subwindows itself: nobody can refuse.
        FClient.ActivationAnswered(true);
        return;
    }
    FActivation = std::make_unique<ActivationRequest>(
        *FWindow, [this](bool Granted) { FClient.ActivationAnswered(Granted); });
}

void ForeignWindow::ApplyState(TWindowState State) {
    if (State == wsNormal) {
        const QMdiSubWindow* Sub = SubWindow();
        const QMdiArea* Area = Sub ? Sub->mdiArea() : nullptr;
        if (Area && Area->activeSubWindow() == Sub && Sub->isMaximized()) {
            // The form records the state the window keeps.
            FClient.StateChanged();
            return;
        }
    }
    FormWindow::ApplyState(State);
}

void ForeignWindow::Withdraw() {
    FActivation.reset();
    QObject::disconnect(FEndNotice);
    QObject::disconnect(FActivationNotice);
    // The window stays as its owner left it; only our watch of it ends.
    delete FFilter.data();
}

void ForeignWindow::Ended() {
    Withdraw();
    FClient.WindowEnded();
}

} // namespace rizeriveva::detail
