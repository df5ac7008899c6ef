#include <rizeriveva/forms/detail/TopLevelWindow.h>

#include <rizeriveva/forms/detail/FormWindowEvents.h>
#include <rizeriveva/forms/detail/MDIClientArea.h>

#include <QWidget>

namespace rizeriveva::detail {

TopLevelWindow::TopLevelWindow(TControl& Form, QWidget* Surface, FormWindowClient& Client)
    : FSurface(Surface) {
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
    FSurface->show();
}

void TopLevelWindow::BringToFront() {
    FSurface->raise();
    FSurface->activateWindow();
}

void TopLevelWindow::Withdraw() {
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
