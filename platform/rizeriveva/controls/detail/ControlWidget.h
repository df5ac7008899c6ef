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
};

inline QWidget* WidgetOf(const TControl* Control) {
    return ControlAccess::Widget(Control);
}

inline QWidget* ClientWidgetOf(const TWinControl* Control) {
    return ControlAccess::ClientWidget(Control);
}

} // namespace detail

} // namespace rizeriveva
