#pragma once

// What the windowing system does to a form's window (its close box, minimizing and maximizing,
// moving and sizing, activating) reaches the form through its FormWindowClient.
// Layer-internal.

class QWidget;

namespace rizeriveva {

class TControl;

namespace detail {

class FormWindowClient;

// Window is the form's own top-level widget or its MDI frame. FocuslessForm, when given, is
// the form that becomes the focused form when the windowing system activates Window while
// nothing in it takes the focus (a window of its own; an MDI frame's activation is the client
// area's). The watch ends with the window or with UnwatchFormWindow.
void WatchFormWindow(QWidget* Window, FormWindowClient& Client, TControl* FocuslessForm);
void UnwatchFormWindow(QWidget* Window);

} // namespace detail

} // namespace rizeriveva
