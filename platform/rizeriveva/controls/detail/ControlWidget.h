#pragma once

// The Qt widget behind a control, for the layer's other modules and for tests: the one door to
// it, so that no public class shows a widget. Above the control class, whose friend it is, as
// the forms' door (forms/detail/FormAccess.h) is. Layer-internal.

class QWidget;

namespace rizeriveva {

class TControl;
class TWinControl;

namespace detail {

class ControlAccess {
public:
    // The widget that shows Control; null for a null control (and once an MDI child's form
    // has let its widget go ahead of its own end).
    static QWidget* Widget(const TControl* Control);
    // The widget into which Control's children are placed; null for a null control.
    static QWidget* ClientWidget(const TWinControl* Control);
    // Places Control, which has no parent, in Host, a widget that the layer did not make, at
    // its bounds in Host's coordinates: it shows while Host shows, and has its window. Whoever
    // owns Control ends it before Host goes.
    static void PlaceInWidget(TWinControl* Control, QWidget* Host);
};

inline QWidget* WidgetOf(const TControl* Control) {
    return ControlAccess::Widget(Control);
}

inline QWidget* ClientWidgetOf(const TWinControl* Control) {
    return ControlAccess::ClientWidget(Control);
}

} // namespace detail

} // namespace rizeriveva
