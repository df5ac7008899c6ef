#include <rizeriveva/stdctrls/Spin.h>

#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/stdctrls/detail/SpinTextField.h>
#include <rizeriveva/stdctrls/detail/StdCtrlsAccessible.h>

#include <QWidget>

#include <limits>

namespace rizeriveva {

namespace {

// Holds the field, which takes the focus for it. A change handler runs inside the field's own
// key, focus or text handling; should it destroy the spin edit, the field is let go and deleted
// only once control is back in the event loop.
class SpinEditWidget : public QWidget {
public:
    SpinEditWidget() : FField(new detail::SpinTextField(this)) {
        setFocusPolicy(FField->focusPolicy());
        setFocusProxy(FField);
    }

    detail::SpinTextField& Field() const { return *FField; }

    // The field's own code may be under way (its change is what destroys the spin edit): then it
    // is deleted once that code has returned.
    void ReleaseField(bool FieldBusy) {
        FField->OnTextChanged = nullptr;
        if (!FieldBusy)
            return; // goes with this widget
        FField->hide();
        FField->setParent(nullptr);
        FField->deleteLater();
    }

protected:
    void resizeEvent(QResizeEvent*) override { FField->setGeometry(rect()); }

private:
    detail::SpinTextField* FField;
};

SpinEditWidget& WidgetOf(const TSpinEdit& Edit) {
    return static_cast<SpinEditWidget&>(*detail::WidgetOf(&Edit));
}

detail::SpinTextField& FieldOf(const TSpinEdit& Edit) {
    return WidgetOf(Edit).Field();
}

} // namespace

TSpinEdit::TSpinEdit(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<SpinEditWidget>()) {
    // The field takes the focus and the label's name; its holder stays Qt's plain widget.
    detail::SetAccessibleMaker(
        *this, [](TControl& Control, QWidget* Target) -> QAccessibleInterface* {
            const bool IsField = Target == &FieldOf(static_cast<const TSpinEdit&>(Control));
            return IsField ? new detail::SpinFieldAccessible(Target) : nullptr;
        });
    detail::SpinTextField& Field = FieldOf(*this);
    ApplyRange();
    Field.setValue(0);
    Field.OnTextChanged = [this] {
        TComponentWatch Self(this);
        ++FFieldCallbacks;
        detail::Guarded([this] { Change(); });
        if (!Self.Gone())
            --FFieldCallbacks;
    };
    SetBounds(0, 0, 121, 22);
    SetTabStop(true);
    // The field and its editor take the palette from the spin edit's widget.
    SetColorRoles(TColorRoles::TextField);
    SetColor(clWindow);
    // The field came before this control could name it; events it raised then made Qt's
    // interface for it.
    detail::RenewAccessible(&Field);
}

TSpinEdit::~TSpinEdit() {
    Destroying();
    WidgetOf(*this).ReleaseField(FFieldCallbacks > 0);
}

void TSpinEdit::Change() {
    if (!IsLoading() && !IsDestroying())
        CallHandler(OnChange, this);
}

void TSpinEdit::ApplyRange() {
    if (FMinValue == FMaxValue)
        FieldOf(*this).setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        FieldOf(*this).setRange(FMinValue, FMaxValue);
}

void TSpinEdit::SetMinValue(int Value) {
    if (Value == FMinValue)
        return;
    FMinValue = Value;
    ApplyRange();
}

void TSpinEdit::SetMaxValue(int Value) {
    if (Value == FMaxValue)
        return;
    FMaxValue = Value;
    ApplyRange();
}

int TSpinEdit::Value() const {
    const detail::SpinTextField& Field = FieldOf(*this);
    const int Read = Field.value();
    // Without limits the field reads a text that is no number as the lowest whole number; the
    // spin edit reads it as MinValue like any other.
    if (FMinValue == FMaxValue && Read == std::numeric_limits<int>::min() &&
        Field.text() != QString::number(Read))
        return FMinValue;
    return Read;
}

void TSpinEdit::SetValue(int Value) {
    FieldOf(*this).setValue(Value); // last: the change handler may destroy this control
}

namespace {

// The limits before the value, which they clamp.
const auto SpinEditRegistered =
    RegisterComponentClass<TSpinEdit, TWinControl>("TSpinEdit")
        .Property("Color", &TSpinEdit::Color, &TSpinEdit::SetColor, ColorNames())
        .Default(clWindow)
        .StoredWhen([](const TSpinEdit& S) { return !S.ParentColor(); })
        .Property("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue)
        .Default(0)
        .Property("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue)
        .Default(0)
        .Property("TabStop", &TSpinEdit::TabStop, &TSpinEdit::SetTabStop)
        .Default(true)
        .Property("Value", &TSpinEdit::Value, &TSpinEdit::SetValue)
        .Default(0)
        .Event("OnChange", &TSpinEdit::OnChange);

} // namespace

const detail::TRegistrationsLink detail::SpinRegistrations{};

} // namespace rizeriveva
