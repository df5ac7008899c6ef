#pragma once

// Where the widget of a control that is not a window waits for the control's parent.
// Layer-internal.

class QWidget;

namespace rizeriveva::detail {

// A hidden widget to create such a widget in. Made without a parent, a widget is a window
// until it is placed, and Qt gives it a window's bookkeeping, which it keeps for life; made in
// here it never is one. Each application has its own; null without one.
QWidget* WidgetNursery();

} // namespace rizeriveva::detail
