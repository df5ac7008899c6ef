#include "Spin.h"

#include "detail/EventBoundary.h"
#include "detail/SpinTextField.h"

#include <QPointer>
#include <QWidget>

#include <limits>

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
    int Notifying = 0;

    void ReleaseField() {
        FField->OnTextChanged = nullptr;
        if (Notifying == 0)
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
    return static_cast<SpinEditWidget&>(*Edit.Widget());
}

detail::SpinTextField& FieldOf(const TSpinEdit& Edit) {
    return WidgetOf(Edit).Field();
}

} // namespace

TSpinEdit::TSpinEdit(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<SpinEditWidget>()) {
    detail::SpinTextField& Field = FieldOf(*this);
    ApplyRange();
    Field.setValue(0);
    Field.OnTextChanged = [this] {
        detail::Guarded([this] { Change(); });
    };
    SetBounds(0, 0, 121, 22);
    SetTabStop(true);
    // The field and its editor take the palette from the spin edit's widget.
    SetColorRoles(TColorRoles::TextField);
    SetColor(clWindow);
}

TSpinEdit::~TSpinEdit() {
    Destroying();
    WidgetOf(*this).ReleaseField();
}

void TSpinEdit::Change() {
    if (IsLoading() || IsDestroying() || !OnChange)
        return;
    // Copies: the handler may destroy this control, OnChange and the widget with it.
    const TNotifyEvent Handler = OnChange;
    const QPointer<SpinEditWidget> Alive(&WidgetOf(*this));
    ++Alive->Notifying;
    Handler(this);
    if (Alive)
        --Alive->Notifying;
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
