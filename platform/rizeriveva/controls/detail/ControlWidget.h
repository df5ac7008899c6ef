#pragma once

// The Qt widget behind a control, for the layer's other modules and for tests: the one door to
// it, so that no public class shows a widget. Above the control class, whose friend it is.
// Layer-internal.

class QWidget;

namespace rizeriveva {

class TControl;
class TWinControl;

namespace detail {

// The widget that shows Control; null for a null control (and once an MDI child's form has
// let its widget go ahead of its own end).
QWidget* WidgetOf(const TControl* Control);
// The widget into which Control's children are placed; null for a null control.
QWidget* ClientWidgetOf(const TWinControl* Control);

} // namespace detail

} // namespace rizeriveva
