#include <rizeriveva/forms/detail/MDIStackingOrder.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace rizeriveva::detail {

namespace {

// From the rearmost to the frontmost; a child made but not yet shown is not there.
QList<QMdiSubWindow*> ShownChildren(QMdiArea& Area) {
    QList<QMdiSubWindow*> Shown = Area.subWindowList(QMdiArea::StackingOrder);
    Shown.removeIf([](const QMdiSubWindow* Child) { return !Child->isVisible(); });
    return Shown;
}

// In front and active; the activation runs handlers, which may take Child away.
void BringForward(QMdiArea& Area, QMdiSubWindow* Child) {
    Child->raise();
    Area.setActiveSubWindow(Child);
}

} // namespace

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
