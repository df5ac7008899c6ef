#pragma once

// What the layer itself, its tools and its tests reach of a form that the form's public face
// does not show: the window that the windowing system moves and the MDI client area. Nothing
// outside the layer builds on these. Layer-internal.

class QMdiArea;
class QWidget;

namespace rizeriveva {

class TCustomForm;

namespace detail {

class MDIClientArea;

class FormAccess {
public:
    // The top-level widget or MDI subwindow; null while the form has none.
    static QWidget* Window(const TCustomForm* Form);
    // An MDI parent's client area; null for every other form.
    static QMdiArea* MDIClient(const TCustomForm* Form);
    static MDIClientArea* ClientArea(const TCustomForm* Form);
};

inline QWidget* WindowOf(const TCustomForm* Form) {
    return FormAccess::Window(Form);
}

inline QMdiArea* MDIClientOf(const TCustomForm* Form) {
    return FormAccess::MDIClient(Form);
}

} // namespace detail

} // namespace rizeriveva
