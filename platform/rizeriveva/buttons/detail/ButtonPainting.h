#pragma once

// A host's own painting of a speed button, in place of the class library's drawing: a host of
// plain Qt draws the buttons it shows through its own style. Reached through the hosting door.

#include <functional>

class QPainter;
class QWidget;

namespace rizeriveva {

class TSpeedButton;

namespace detail {

// Paints the button's widget, given with a painter open on it.
using ButtonPainter = std::function<void(QWidget& Widget, QPainter& Painter)>;

// An empty Paint gives the button back its classic drawing. Either way it repaints.
void SetButtonPainter(TSpeedButton& Button, ButtonPainter Paint);

} // namespace detail

} // namespace rizeriveva
