#pragma once

// How a request to activate one of the program's own top-level windows reaches the windowing
// system. Qt makes the request on behalf of its focus window, and the windowing systems that
// guard the focus judge it by that window: a Wayland compositor grants only an activation
// token asked for from the surface that holds the user's input, an X11 window manager that
// prevents focus stealing looks at the active window the request names. Tests put a windowing
// system of their own here, one that refuses, say. Layer-internal.

class QWidget;

namespace rizeriveva::detail {

class WindowActivator {
public:
    virtual ~WindowActivator() = default;

    // Whether the windowing system judges a request by the window that is Qt's focus window
    // when it is made.
    virtual bool JudgesByFocusWindow() const = 0;
    // Asks for Window's activation. The windowing system says yes by making it Qt's focus
    // window; it says no by saying nothing.
    virtual void RequestActivation(QWidget& Window) = 0;
};

// The one in use: Qt's own unless another was set.
WindowActivator& CurrentWindowActivator();
// Puts Activator in use until another is set; null puts Qt's own back. The caller keeps it.
void SetWindowActivator(WindowActivator* Activator);

} // namespace rizeriveva::detail
