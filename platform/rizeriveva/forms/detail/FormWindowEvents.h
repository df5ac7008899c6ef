#pragma once

// What the windowing system does to a form's window (its close box, minimizing and maximizing,
// moving and sizing, activating) reaches the form. Layer-internal.

class QWidget;

namespace rizeriveva {

class TCustomForm;

namespace detail {

// Window is the form's own top-level widget or its MDI frame. The watch ends with the window or
// with UnwatchFormWindow.
void WatchFormWindow(QWidget* Window, TCustomForm* Form);
void UnwatchFormWindow(QWidget* Window);

} // namespace detail

} // namespace rizeriveva
