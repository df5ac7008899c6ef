#include <rizeriveva/forms/detail/TopLevelWindow.h>

#include <rizeriveva/forms/detail/ActivationRequest.h>
#include <rizeriveva/forms/detail/FormWindowEvents.h>
#include <rizeriveva/forms/detail/MDIClientArea.h>
#include <rizeriveva/forms/detail/UserInputWindow.h>

#include <QWidget>

namespace rizeriveva::detail {

TopLevelWindow::TopLevelWindow(TControl& Form, QWidget* Surface, FormWindowClient& Client)
    : FSurface(Surface), FClient(Client) {
    if (!Surface->isWindow()) {
        // Its own window again, as before it was made a child.
        Surface->setWindowFlags(Qt::Window);
        Surface->hide();
    }
    WatchFormWindow(Surface, Client, &Form);
}

TopLevelWindow::~TopLevelWindow() {
    if (FSurface)
        UnwatchFormWindow(FSurface);
}

void TopLevelWindow::SetClientGeometry(const QRect& Client) {
    FSurface->move(Client.topLeft());
    FSurface->resize(Client.size());
}

QSize TopLevelWindow::ClientSize() const {
    return FSurface->size();
}

void TopLevelWindow::Show() {
    // A request to activate the window speaks for the window that holds the user's input. A
    // form that never shows as a window of its own (one that stands for a window of someone
    // else's, say) leaves the program's input alone.
    FollowUserInput();
    FSurface->show();
}

void TopLevelWindow::BringToFront() {
    FSurface->raise();
    // The client may make a new request while it hears of the answer: the old one, which
    // replacing it destroys, touches nothing of itself after it has answered.
    FActivation = std::make_unique<ActivationRequest>(
        *FSurface, [this](bool Granted) { FClient.ActivationAnswered(Granted); });
}

void TopLevelWindow::Withdraw() {
    FActivation.reset();
    if (FSurface)
        UnwatchFormWindow(FSurface);
}

MDIParentWindow::MDIParentWindow(TControl& Form, QWidget* Surface, FormWindowClient& Client)
    : TopLevelWindow(Form, Surface, Client),
      FClientArea(std::make_unique<MDIClientArea>(Form, Surface)) {
}

MDIParentWindow::~MDIParentWindow() = default;

bool MDIParentWindow::InUse() const {
    return !FClientArea->Children().empty();
}

void MDIParentWindow::PlaceClientArea(const TRect& Rest) {
    FClientArea->SetBounds(Rest);
}

} // namespace rizeriveva::detail
