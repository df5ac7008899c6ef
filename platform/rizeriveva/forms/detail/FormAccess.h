#pragma once

// What the layer itself, its tools and its tests reach of a form that the form's public face
// does not show: the window that the windowing system moves and the MDI client area. Nothing
// outside the layer builds on these. Layer-internal.

#include <rizeriveva/forms/FormTypes.h>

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
    // Makes Form stand for Window, a window that the layer did not make (ForeignWindow.h):
    // showing, restoring and bringing the form forward does so to Window, Window's activation
    // and state are the form's, and the form ends when Window goes or its owner closes it for
    // good. LooksChanged, where given, hears of Window's title, modified mark and icon as they
    // change, from the one filter the form keeps on Window. False, and nothing changes, when
    // Window can be no form's window.
    static bool StandFor(TCustomForm* Form, QWidget* Window, TWindowLookEvent LooksChanged = {});
    // Where Form stands for a window that is active now, though no activation told of it (it
    // was active before Form stood for it), Form becomes the active form, with its handlers.
    // True when it is.
    static bool TakeWindowActivation(TCustomForm* Form);
};

inline QWidget* WindowOf(const TCustomForm* Form) {
    return FormAccess::Window(Form);
}

inline QMdiArea* MDIClientOf(const TCustomForm* Form) {
    return FormAccess::MDIClient(Form);
}

} // namespace detail

} // namespace rizeriveva
