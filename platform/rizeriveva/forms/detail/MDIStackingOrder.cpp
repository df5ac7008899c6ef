#include <rizeriveva/forms/detail/MDIStackingOrder.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace rizeriveva::detail {

namespace {

// From the rearmost to the frontmost; a child made but not yet shown is not there.
QList<QMdiSubWindow*> ShownChildren(QMdiArea& Area) {
    QList<QMdiSubWindow*> Shown = Area.subWindowList(QMdiArea::StackingOrder);
    Shown.removeIf([](const QMdiSubWindow* Child) { return !Child->isVisible(); });
    return Shown;
}

// In front, active and with the focus; the activation runs handlers, which may take Child
// away. The keys switch children from anywhere in the MDI parent's window, a field of its own
// included: the child takes the focus there as well (a minimized one in its frame), which is
// what makes its form the active one.
void BringForward(QMdiArea& Area, QMdiSubWindow* Child) {
    const QPointer<QMdiSubWindow> Watched(Child);
    Child->raise();
    Area.setActiveSubWindow(Child);
    if (Watched && Area.activeSubWindow() == Child)
        FocusInto(*Child);
}

} // namespace

void FocusInto(QMdiSubWindow& Sub) {
    const QWidget* Focus = Sub.window()->focusWidget();
    // A field hidden with its subwindow's close cannot take the focus back: the window's
    // activation would move it on to the next field, in another subwindow.
    if (Sub.isAncestorOf(Focus) && Focus->isVisible())
        return;
    QWidget* Field = Sub.widget();
    if (!Field || !Field->isVisible())
        Field = &Sub;
    else if (Field->focusWidget())
        Field = Field->focusWidget();
    Field->setFocus(Qt::OtherFocusReason);
}

void ActivateNextChild(QMdiArea& Area) {
    const QList<QMdiSubWindow*> Shown = ShownChildren(Area);
    if (Shown.size() < 2)
        return;
    const QPointer<QMdiSubWindow> Active = Area.currentSubWindow();
    const qsizetype At = Shown.indexOf(Active.data());
    // Without an active child the frontmost one is next.
    QMdiSubWindow* Next = At > 0 ? Shown[At - 1] : Shown.back();
    if (Next == Active)
        return;
    BringForward(Area, Next);
    if (Active)
        Active->lower();
}

void ActivatePreviousChild(QMdiArea& Area) {
    const QList<QMdiSubWindow*> Shown = ShownChildren(Area);
    if (Shown.size() < 2)
        return;
    BringForward(Area, Shown.front());
}

} // namespace rizeriveva::detail
