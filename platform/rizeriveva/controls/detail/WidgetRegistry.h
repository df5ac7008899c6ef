#pragma once

// Which control a Qt widget shows. Below the control class: it knows a control only by its
// address. Layer-internal.

#include <functional>

class QWidget;

namespace rizeriveva {

class TControl;

namespace detail {

// Widget is Control's own, the one that shows it: ForEachControl finds the control by it.
void RegisterOwnWidget(const QWidget* Widget, TControl* Control);
// Widget belongs to Control besides its own (a frame or an area that it holds).
void RegisterWidget(const QWidget* Widget, TControl* Control);
void UnregisterWidget(const QWidget* Widget);
// The control of Widget, or of its nearest parent widget that shows one.
TControl* ControlOf(const QWidget* Widget);
// Runs Action for every control there is now; one that an earlier run destroyed is skipped.
void ForEachControl(const std::function<void(TControl&)>& Action);

} // namespace detail

} // namespace rizeriveva
