#include <rizeriveva/qt/detail/ActiveWindowFollower.h>

#include <rizeriveva/hosting/Hosting.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <utility>

namespace rizeriveva::qt::detail {

namespace {

// Window is the one the user works in now: the application's active window, or the active
// subwindow of an area in it.
bool IsActiveNow(const QWidget& Window) {
    const QWidget* Active = QApplication::activeWindow();
    if (!Active)
        return false;
    if (const auto* Sub = qobject_cast<const QMdiSubWindow*>(&Window); Sub && Sub->mdiArea())
        return Sub->window() == Active && Sub->mdiArea()->activeSubWindow() == Sub;
    return &Window == Active;
}

} // namespace

ActiveWindowFollower::ActiveWindowFollower(RIZErivEva& Bar, const WindowForms& Forms,
                                           std::function<void(QWidget* Window)> Changed)
    : FBar(Bar), FForms(Forms), FChanged(std::move(Changed)) {
}

void ActiveWindowFollower::Activated(TCustomForm* Form) {
    FBar.PressButton(Form);
    if (const WindowForms::Registered* Found = FForms.Find(Form))
        NoteActive(Found->Window);
}

void ActiveWindowFollower::NoteActive(QWidget* Window) {
    if (FActive == Window)
        return;
    FActive = Window;
    FChanged(Window);
}

void ActiveWindowFollower::WatchActivation(QMdiArea* Area) {
    if (!Area)
        return;
    std::erase_if(FWatchedAreas, [](const QPointer<QMdiArea>& Known) { return Known.isNull(); });
    if (std::find(FWatchedAreas.begin(), FWatchedAreas.end(), Area) != FWatchedAreas.end())
        return;
    FWatchedAreas.emplace_back(Area);
    QObject::connect(Area, &QMdiArea::subWindowActivated, this, [this, Area](QMdiSubWindow* Now) {
        // A registered subwindow's form hears of its own activation.
        if (!Now || !FForms.FormOf(Now))
            RunAtQtEntry([&] { AreaLetGo(Area); });
    });
}

void ActiveWindowFollower::AreaLetGo(const QMdiArea* Area) {
    // The area activates a subwindow that is added or shown while another window has the
    // focus, and its button is pressed then; once the area lets it go again (its window
    // minimized, or another subwindow without a button active), the press goes back to the
    // window the user works in. Where that window has no button, the button of the window
    // active last stays pressed.
    const auto* Sub = qobject_cast<const QMdiSubWindow*>(FActive);
    if (!Sub || Sub->mdiArea() != Area || Sub->window()->isActiveWindow())
        return;
    PressActiveNow();
}

void ActiveWindowFollower::PressActiveNow() {
    for (int K = 0; K < FBar.ButtonCount(); ++K) {
        TCustomForm* Form = FBar.Buttons(K)->Form();
        const WindowForms::Registered* Found = FForms.Find(Form);
        if (Found && Found->Live && IsActiveNow(*Found->Live)) {
            TakeWindowActivation(Form);
            return;
        }
    }
}

bool ActiveWindowFollower::Forget(const QWidget* Window) {
    if (FActive != Window)
        return false;
    FActive = nullptr;
    return true;
}

void ActiveWindowFollower::ActiveLost() {
    if (FActive)
        return;
    // The window the user works in now keeps the press, when it has a button: a subwindow of
    // another main window, say, whose area tells nobody that it is active again.
    const QPointer<ActiveWindowFollower> Alive(this);
    PressActiveNow();
    if (Alive && !FActive)
        FChanged(nullptr);
}

} // namespace rizeriveva::qt::detail
