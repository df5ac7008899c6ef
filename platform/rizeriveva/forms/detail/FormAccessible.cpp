#include <rizeriveva/forms/detail/FormAccessible.h>

#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QMdiSubWindow>

namespace rizeriveva::detail {

QAccessibleInterface* MakeFormAccessible(TControl& Form, QWidget* Target) {
    if (Target == WidgetOf(&Form))
        return new FormSurfaceAccessible(Target);
    // A frame that the form's control is the nearest to can only be the form's own.
    if (auto* Frame = qobject_cast<QMdiSubWindow*>(Target))
        return new MDIChildFrameAccessible(Frame);
    return nullptr;
}

void AnnounceFrameActivation(QMdiSubWindow& Frame) {
    QAccessible::State Changed;
    Changed.active = true;
    AnnounceState(Frame, Changed);
}

FormSurfaceAccessible::FormSurfaceAccessible(QWidget* Surface)
    : ControlAccessible(Surface, QAccessible::Client) {
}

bool FormSurfaceAccessible::IsWindow() const {
    const QWidget* Surface = widget(); // asked for its role even once it has gone
    return Surface && Surface->isWindow();
}

QAccessible::Role FormSurfaceAccessible::OwnRole() const {
    return IsWindow() ? QAccessible::Window : QAccessible::Client;
}

QString FormSurfaceAccessible::OwnName() const {
    return IsWindow() ? QAccessibleWidget::text(QAccessible::Name) : QString();
}

MDIChildFrameAccessible::MDIChildFrameAccessible(QMdiSubWindow* Frame)
    : ControlAccessible(Frame, QAccessible::Window) {
}

QMdiSubWindow* MDIChildFrameAccessible::Frame() const {
    return static_cast<QMdiSubWindow*>(widget());
}

QString MDIChildFrameAccessible::OwnName() const {
    // The mark of a modified document is for the title bar alone.
    return Frame()->windowTitle().remove(QStringLiteral("[*]"));
}

QAccessible::State MDIChildFrameAccessible::state() const {
    QAccessible::State State = ControlAccessible::state();
    if (!isValid())
        return State;
    const Qt::WindowStates Shown = Frame()->windowState();
    State.active = Shown.testFlag(Qt::WindowActive);
    State.movable = State.sizeable = !Shown.testFlag(Qt::WindowMaximized);
    return State;
}

int MDIChildFrameAccessible::childCount() const {
    return isValid() && Frame()->widget() ? 1 : 0;
}

QAccessibleInterface* MDIChildFrameAccessible::child(int Index) const {
    return Index == 0 && childCount() == 1
               ? QAccessible::queryAccessibleInterface(Frame()->widget())
               : nullptr;
}

int MDIChildFrameAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    return Child && childCount() == 1 && Child->object() == Frame()->widget() ? 0 : -1;
}

} // namespace rizeriveva::detail
