#pragma once

// Which form is the program's focused form, derived from Qt's focus changes and the MDI
// client areas' activation, and the OnActivate/OnDeactivate pairs that follow from it.
// Layer-internal.

#include <QObject>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace rizeriveva {

class TCustomForm;

namespace detail {

class FormActivation : public QObject {
public:
    // Starts following the focus; needs the windowing system's application. Idempotent.
    static void Install();
    static void FormGone(TCustomForm* Form);

    // The innermost form that holds the input focus, or the MDI child that the windowing
    // system activated.
    static TCustomForm* FocusedForm();
    // The windowing system handed the MDI activation to Child on its own (its active child
    // went): Child is the focused form even where Qt leaves the input focus elsewhere.
    static void MDIChildTookOver(TCustomForm* Child);
    // The windowing system activated the window of Form, which has nothing in it that takes
    // the focus: Form is the focused form.
    static void FocuslessWindowActivated(TCustomForm* Form);
    // While suspended, focus and MDI activation changes make no form active: the program's end
    // destroys its forms without running their handlers.
    static void Suspend(bool Suspended);
    static void WatchMDIClient(QMdiArea* Client);

    void Start();

private:
    void SetFocusedForm(TCustomForm* Form);
    void FocusChanged(QWidget* Now);
    void SubWindowActivated(QMdiSubWindow* Window);

    TCustomForm* FFocusedForm = nullptr;
    bool FSuspended = false;
};

// The innermost form that shows Widget.
TCustomForm* FormOf(const QWidget* Widget);

} // namespace detail

} // namespace rizeriveva
