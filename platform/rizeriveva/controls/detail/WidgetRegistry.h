#pragma once

// Which control a Qt widget shows, and who must hear when a control goes. Layer-internal.

#include <functional>

class QWidget;

namespace rizeriveva {

class TControl;

namespace detail {

void RegisterWidget(const QWidget* Widget, TControl* Control);
void UnregisterWidget(const QWidget* Widget);
// The control of Widget, or of its nearest parent widget that shows one.
TControl* ControlOf(const QWidget* Widget);
// Drops every reference the layer's trackers hold to Control.
void ControlDestroyed(TControl* Control);
// Runs Action for every control there is now; one that an earlier run destroyed is skipped.
void ForEachControl(const std::function<void(TControl&)>& Action);

} // namespace detail

} // namespace rizeriveva
