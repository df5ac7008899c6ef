#pragma once

// Which form is the program's focused form, derived from Qt's focus changes and the MDI
// client areas' activation, and the OnActivate/OnDeactivate pairs that follow from it. A form
// is known here by its control, from its construction (FormMade) to its end (FormGone), and
// hears of its activation through its FormWindowClient. Layer-internal.

#include <QObject>

#include <unordered_map>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace rizeriveva {

class TControl;

namespace detail {

class FormWindowClient;

class FormActivation : public QObject {
public:
    // Starts following the focus; needs the windowing system's application. Idempotent.
    static void Install();
    static void FormMade(TControl* Form, FormWindowClient* Client);
    static void FormGone(TControl* Form);
    // Whom Form tells of what happens to its window; null for a control that is no form.
    static FormWindowClient* ClientOf(const TControl* Form);

    // The innermost form that holds the input focus, or the MDI child that the windowing
    // system activated.
    static TControl* FocusedForm();
    // The windowing system handed the MDI activation to Child on its own (its active child
    // went): Child is the focused form even where Qt leaves the input focus elsewhere.
    static void MDIChildTookOver(TControl* Child);
    // The windowing system activated the window of Form, which has nothing in it that takes
    // the focus: Form is the focused form.
    static void FocuslessWindowActivated(TControl* Form);
    // While suspended, focus and MDI activation changes make no form active: the program's end
    // destroys its forms without running their handlers.
    static void Suspend(bool Suspended);
    static void WatchMDIClient(QMdiArea* Client);

    void Start();

private:
    void SetFocusedForm(TControl* Form);
    void FocusChanged(QWidget* Now);
    void SubWindowActivated(QMdiSubWindow* Window);

    TControl* FFocusedForm = nullptr;
    bool FSuspended = false;
};

// The innermost form that shows Widget.
TControl* FormOf(const QWidget* Widget);

} // namespace detail

} // namespace rizeriveva
