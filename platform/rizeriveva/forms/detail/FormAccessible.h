#pragma once

// A form's windows as assistive tools see them. A form with a window of its own is a frame
// named by its title, active while it is the active window (Qt tells of its activation). An MDI
// child's frame in the main window's client area is a frame as well, holding the form, active
// while it is the area's active child; it tells of its activation itself, so that a screen
// reader follows the user from child to child as from window to window. Layer-internal.

#include <rizeriveva/controls/detail/ControlAccessible.h>

class QMdiSubWindow;

namespace rizeriveva::detail {

// What a form gives the widgets that it owns: its surface and, as an MDI child, its frame.
QAccessibleInterface* MakeFormAccessible(TControl& Form, QWidget* Target);

// Tells assistive tools, if any listen, that Frame has become the active child or stopped
// being it.
void AnnounceFrameActivation(QMdiSubWindow& Frame);

// The form's own widget: a frame while it is a window, otherwise the plain client of the frame
// that holds it.
class FormSurfaceAccessible : public ControlAccessible {
public:
    explicit FormSurfaceAccessible(QWidget* Surface);

protected:
    QAccessible::Role OwnRole() const override;
    QString OwnName() const override;

private:
    bool IsWindow() const;
};

// An MDI child's frame: named by its title, the form's surface its only child.
class MDIChildFrameAccessible : public ControlAccessible {
public:
    explicit MDIChildFrameAccessible(QMdiSubWindow* Frame);

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;

protected:
    QString OwnName() const override;

private:
    QMdiSubWindow* Frame() const;
};

} // namespace rizeriveva::detail
