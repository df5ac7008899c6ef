#include <rizeriveva/forms/detail/MDIChildFrame.h>

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/forms/detail/FormAccessible.h>
#include <rizeriveva/forms/detail/FormActivation.h>
#include <rizeriveva/forms/detail/FormWindowEvents.h>
#include <rizeriveva/forms/detail/MDIClientArea.h>

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

namespace rizeriveva::detail {

namespace {

// The frame around a subwindow's client: its title bar and borders, and its layout's margins.
QMargins SubWindowFrame(const QMdiSubWindow* Window) {
    const QMargins Layout = Window->layout() ? Window->layout()->contentsMargins() : QMargins();
    return Window->contentsMargins() + Layout;
}

} // namespace

MDIChildFrame::MDIChildFrame(TControl& Child, QWidget* Surface, FormWindowClient& Client,
                             ParentAreaFinder FindParentArea)
    : FChild(Child), FSurface(Surface), FClient(Client),
      FFindParentArea(std::move(FindParentArea)) {
    // It will live in the main form's client area, not as a window of its own.
    Surface->setWindowFlags(Qt::Widget);
    Surface->hide();
}

MDIChildFrame::~MDIChildFrame() {
    if (!FWindow)
        return;
    FParentArea->Forget(&FChild);
    UnwatchFormWindow(FWindow);
    UnregisterWidget(FWindow);
    // A frame deactivates itself as it goes, when it is no longer the child's to describe.
    QObject::disconnect(FActivationNotice);
    // A form that goes deletes its widget before its frame; a frame that went first would take
    // the widget of a living form with it.
    if (FSurface)
        FSurface->setParent(nullptr);
    delete FWindow;
}

QWidget* MDIChildFrame::Window() const {
    return FWindow;
}

bool MDIChildFrame::Realize() {
    if (FWindow)
        return false;
    MDIClientArea& Area = FFindParentArea();
    FParentArea = &Area;
    // Made in the client area's viewport as the area makes its own frames: a frame made
    // without a parent would be a window first, and keep a window's bookkeeping for life.
    FWindow = new QMdiSubWindow(Area.Area()->viewport());
    Area.Adopt(&FChild);
    FWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    // Known as this form's before the client area can activate it.
    RegisterWidget(FWindow, &FChild);
    RenewAccessible(FWindow);
    // A screen reader follows the active window; inside the main window only the frame can
    // tell which child that is.
    FActivationNotice =
        QObject::connect(FWindow, &QMdiSubWindow::windowStateChanged, FWindow,
                         [Frame = FWindow](Qt::WindowStates Before, Qt::WindowStates Now) {
                             if ((Before ^ Now).testFlag(Qt::WindowActive))
                                 AnnounceFrameActivation(*Frame);
                         });
    // In the client area before anything in it shows: a frame without a parent would become a
    // window of its own, and keep a window's painting state once it moved into the area
    // (what it uncovered as it shrank was never painted again).
    Area.Area()->addSubWindow(FWindow);
    FWindow->hide();
    // The contents are shown before the frame watches them: a frame shows itself when its
    // contents show, and it stays hidden until the form is shown, placed where it belongs.
    FSurface->setParent(FWindow);
    FSurface->show();
    FWindow->setWidget(FSurface);
    WatchFormWindow(FWindow, FClient, nullptr);
    return true;
}

void MDIChildFrame::Withdraw() {
    if (!FWindow)
        return;
    // Unwatched first: the form is going, and its frame's hiding is no news to it.
    UnwatchFormWindow(FWindow);
    FWindow->hide();
}

void MDIChildFrame::SetClientGeometry(const QRect& Client) {
    if (!FWindow)
        return;
    const QMargins Frame = SubWindowFrame(FWindow);
    FWindow->setGeometry(Client.x(), Client.y(), Client.width() + Frame.left() + Frame.right(),
                         Client.height() + Frame.top() + Frame.bottom());
    FSurface->resize(Client.size());
}

QSize MDIChildFrame::ClientSize() const {
    return FWindow ? FWindow->size().shrunkBy(SubWindowFrame(FWindow)) : QSize();
}

int MDIChildFrame::CaptionHeight() const {
    return FWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, FWindow);
}

std::optional<QPoint> MDIChildFrame::DefaultPosition(int Height) {
    if (!FWindow)
        return std::nullopt;
    const int Offset = FParentArea->NextCascadeOffset(Height, CaptionHeight());
    return QPoint(Offset, Offset);
}

void MDIChildFrame::Show() {
    FWindow->show();
    FShown = true;
}

void MDIChildFrame::BringToFront() {
    FWindow->raise();
    // The activation reaches the form's OnActivate, which may destroy the form and this frame.
    const TComponentWatch Child(&FChild);
    FParentArea->Area()->setActiveSubWindow(FWindow);
    if (Child.Gone())
        return;
    // Qt leaves the focus where it is when the child already was the current one, say in a
    // control of the main form; bringing the child forward activates it all the same.
    const QWidget* Focus = QApplication::focusWidget();
    if (Focus && Focus != FWindow && !FWindow->isAncestorOf(Focus)) {
        QWidget* Target = FSurface->focusWidget();
        (Target ? Target : FWindow)->setFocus(Qt::OtherFocusReason);
        if (Child.Gone())
            return;
    }
    // The client area activates its children itself: nobody can refuse.
    FClient.ActivationAnswered(true);
}

void MDIChildFrame::HandOverActivation() {
    QMdiArea* Area = FWindow ? FWindow->mdiArea() : nullptr;
    if (!Area || Area->activeSubWindow() != FWindow)
        return;
    const QList<QMdiSubWindow*> History = Area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto It = History.crbegin(); It != History.crend(); ++It)
        if (*It != FWindow && (*It)->isVisible()) {
            // Its activation runs handlers, which may destroy it.
            const QPointer<QMdiSubWindow> Next = *It;
            Area->setActiveSubWindow(Next);
            // Qt does not always move the focus along (it stays, say, in a control of the main
            // form that the user went to while the close was under way); the child that takes
            // over is the active form all the same.
            if (Next)
                FormActivation::MDIChildTookOver(FormOf(Next));
            return;
        }
}

TCloseAction MDIChildFrame::DefaultCloseAction(TBorderIcons Icons) const {
    return (Icons & biMinimize) ? caMinimize : caNone;
}

} // namespace rizeriveva::detail
