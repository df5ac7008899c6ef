#include <rizeriveva/forms/detail/FormActivation.h>

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/core/detail/ApplicationWide.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/detail/FormWindow.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace rizeriveva::detail {

namespace {

FormActivation* Instance() {
    return ApplicationWide<FormActivation>::Get();
}

// Every form there is now, with whom it tells. Kept apart from the activation object, which
// goes with the windowing application while forms may outlive it.
std::unordered_map<const TControl*, FormWindowClient*>& Forms() {
    static std::unordered_map<const TControl*, FormWindowClient*> Known;
    return Known;
}

} // namespace

TControl* FormOf(const QWidget* Widget) {
    TControl* Control = ControlOf(Widget);
    while (Control && !Forms().contains(Control))
        Control = Control->Parent();
    return Control;
}

void FormActivation::Start() {
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
        Guarded([this, Now] { FocusChanged(Now); });
    });
}

void FormActivation::Install() {
    Instance();
}

void FormActivation::FormMade(TControl* Form, FormWindowClient* Client) {
    Forms()[Form] = Client;
}

void FormActivation::FormGone(TControl* Form) {
    Forms().erase(Form);
    if (FormActivation* Self = ApplicationWide<FormActivation>::Existing();
        Self && Self->FFocusedForm == Form)
        Self->FFocusedForm = nullptr;
}

FormWindowClient* FormActivation::ClientOf(const TControl* Form) {
    const auto Found = Forms().find(Form);
    return Found == Forms().end() ? nullptr : Found->second;
}

TControl* FormActivation::FocusedForm() {
    FormActivation* Self = Instance();
    return Self ? Self->FFocusedForm : nullptr;
}

void FormActivation::MDIChildTookOver(TControl* Child) {
    if (FormActivation* Self = Instance())
        Self->SetFocusedForm(Child);
}

void FormActivation::FocuslessWindowActivated(TControl* Form) {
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

void FormActivation::SetFocusedForm(TControl* Form) {
    if (Form == FFocusedForm || FSuspended)
        return;
    TControl* Previous = FFocusedForm;
    FFocusedForm = Form;
    // The deactivation's handler may destroy Form, or move the focus on to yet another form.
    const TComponentWatch Next(Form);
    if (FormWindowClient* Client = ClientOf(Previous))
        Client->Deactivated();
    if (Form && !Next.Gone() && FFocusedForm == Form)
        if (FormWindowClient* Client = ClientOf(Form))
            Client->Activated();
}

void FormActivation::FocusChanged(QWidget* Now) {
    // A popup that takes the focus (a child's window menu, which Tab reaches while it is open)
    // activates nothing: the focus goes back where it was once the popup closes.
    if (!Now || Now->window()->windowType() == Qt::Popup)
        return;
    if (TControl* Form = FormOf(Now))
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
    if (TControl* Form = FormOf(Window))
        SetFocusedForm(Form);
}

} // namespace rizeriveva::detail
