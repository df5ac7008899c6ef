#include <rizeriveva/forms/detail/FormActivation.h>

#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/core/detail/ApplicationWide.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/Forms.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace rizeriveva::detail {

TCustomForm* FormOf(const QWidget* Widget) {
    TControl* Control = ControlOf(Widget);
    while (Control && !dynamic_cast<TCustomForm*>(Control))
        Control = Control->Parent();
    return static_cast<TCustomForm*>(Control);
}

namespace {
FormActivation* Instance() {
    return ApplicationWide<FormActivation>::Get();
}
} // namespace

void FormActivation::Start() {
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        Guarded([this, Now] { FocusChanged(Now); });
    });
}

void FormActivation::Install() {
    Instance();
}

void FormActivation::FormGone(TCustomForm* Form) {
    if (FormActivation* Self = ApplicationWide<FormActivation>::Existing();
        Self && Self->FFocusedForm == Form)
        Self->FFocusedForm = nullptr;
}

TCustomForm* FormActivation::FocusedForm() {
    FormActivation* Self = Instance();
    return Self ? Self->FFocusedForm : nullptr;
}

void FormActivation::MDIChildTookOver(TCustomForm* Child) {
    if (FormActivation* Self = Instance())
        Self->SetFocusedForm(Child);
}

void FormActivation::FocuslessWindowActivated(TCustomForm* Form) {
    if (FormActivation* Self = Instance())
        Self->SetFocusedForm(Form);
}

void FormActivation::Suspend(bool Suspended) {
    if (FormActivation* Self = Instance())
        Self->FSuspended = Suspended;
}

void FormActivation::WatchMDIClient(QMdiArea* Client) {
    QObject::connect(Client, &QMdiArea::subWindowActivated, Instance(), [](QMdiSubWindow* Window) {
        Guarded([Window] { Instance()->SubWindowActivated(Window); });
    });
}

void FormActivation::SetFocusedForm(TCustomForm* Form) {
    if (Form == FFocusedForm || FSuspended)
        return;
    TCustomForm* Previous = FFocusedForm;
    FFocusedForm = Form;
    if (Previous)
        Previous->Deactivate();
    if (Form && FFocusedForm == Form)
        Form->Activate();
}

void FormActivation::FocusChanged(QWidget* Now) {
    if (Now)
        if (TCustomForm* Form = FormOf(Now))
            SetFocusedForm(Form);
}

void FormActivation::SubWindowActivated(QMdiSubWindow* Window) {
    // Null only means the main window lost the focus; the child stays the focused form.
    if (!Window)
        return;
    // When the focus is elsewhere in the program, the focus change decides.
    QWidget* Focus = QApplication::focusWidget();
    if (Focus && Focus != Window && !Window->isAncestorOf(Focus))
        return;
    if (TCustomForm* Form = FormOf(Window))
        SetFocusedForm(Form);
}

} // namespace rizeriveva::detail
