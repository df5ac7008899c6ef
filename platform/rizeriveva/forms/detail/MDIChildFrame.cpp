#include <rizeriveva/forms/detail/MDIChildFrame.h>

#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/forms/Forms.h>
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

MDIChildFrame::MDIChildFrame(TCustomForm& Child, MDIClientArea& ParentArea)
    // Made in the client area's viewport as the area makes its own frames: a frame made
    // without a parent would be a window first, and keep a window's bookkeeping for life.
    : FChild(Child), FParentArea(ParentArea),
      FWindow(new QMdiSubWindow(ParentArea.Area()->viewport())) {
    FParentArea.Adopt(&Child);
    FWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    // Known as this form's before the client area can activate it.
    RegisterWidget(FWindow, &Child);
    // In the client area before anything in it shows: a frame without a parent would become a
    // window of its own, and keep a window's painting state once it moved into the area
    // (what it uncovered as it shrank was never painted again).
    FParentArea.Area()->addSubWindow(FWindow);
    FWindow->hide();
    // The contents are shown before the frame watches them: a frame shows itself when its
    // contents show, and it stays hidden until the form is shown, placed where it belongs.
    detail::WidgetOf(&Child)->setParent(FWindow);
    detail::WidgetOf(&Child)->show();
    FWindow->setWidget(detail::WidgetOf(&Child));
    WatchFormWindow(FWindow, &Child);
}

MDIChildFrame::~MDIChildFrame() {
    FParentArea.Forget(&FChild);
    UnwatchFormWindow(FWindow);
    UnregisterWidget(FWindow);
    // A form that goes deletes its widget before its frame; a frame that went first would take
    // the widget of a living form with it.
    if (QWidget* Form = detail::WidgetOf(&FChild))
        Form->setParent(nullptr);
    delete FWindow;
}

void MDIChildFrame::Withdraw() {
    // Unwatched first: the form is going, and its frame's hiding is no news to it.
    UnwatchFormWindow(FWindow);
    FWindow->hide();
}

void MDIChildFrame::SetClientGeometry(const QRect& Client) {
    const QMargins Frame = SubWindowFrame(FWindow);
    FWindow->setGeometry(Client.x(), Client.y(), Client.width() + Frame.left() + Frame.right(),
                         Client.height() + Frame.top() + Frame.bottom());
    detail::WidgetOf(&FChild)->resize(Client.size());
}

QSize MDIChildFrame::ClientSize() const {
    return FWindow->size().shrunkBy(SubWindowFrame(FWindow));
}

int MDIChildFrame::CaptionHeight() const {
    return FWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, FWindow);
}

void MDIChildFrame::BringForward() {
    FWindow->raise();
    FParentArea.Area()->setActiveSubWindow(FWindow);
    // Qt leaves the focus where it is when the child already was the current one, say in a
    // control of the main form; bringing the child forward activates it all the same.
    const QWidget* Focus = QApplication::focusWidget();
    if (Focus && Focus != FWindow && !FWindow->isAncestorOf(Focus)) {
        QWidget* Target = detail::WidgetOf(&FChild)->focusWidget();
        (Target ? Target : FWindow)->setFocus(Qt::OtherFocusReason);
    }
}

void MDIChildFrame::HandOverActivation() {
    QMdiArea* Area = FWindow->mdiArea();
    if (!Area || Area->activeSubWindow() != FWindow)
        return;
    const QList<QMdiSubWindow*> History = Area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto It = History.crbegin(); It != History.crend(); ++It)
        if (*It != FWindow && (*It)->isVisible()) {
            Area->setActiveSubWindow(*It);
            // Qt does not always move the focus along (it stays, say, in a control of the main
            // form that the user went to while the close was under way); the child that takes
            // over is the active form all the same.
            FormActivation::MDIChildTookOver(FormOf(*It));
            return;
        }
}

} // namespace rizeriveva::detail
