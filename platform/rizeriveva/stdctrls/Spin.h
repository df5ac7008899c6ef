#pragma once

// The spin edit: a whole-number field with arrow buttons.

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/registry/RegistrationsLink.h>

namespace rizeriveva {

// The value lives in the field's text: Value reads the text as a whole number (MinValue when it
// is none) and SetValue writes the value, limited to MinValue..MaxValue, as text. Equal limits,
// as both are at first, mean no limits. OnChange fires once for every change of the text,
// except while a layout is read.
class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* AOwner);
    ~TSpinEdit() override;

    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    int Value() const;
    void SetValue(int Value);

    TNotifyEvent OnChange;

protected:
    virtual void Change();

private:
    void ApplyRange();

    int FMinValue = 0;
    int FMaxValue = 0;
    int FFieldCallbacks = 0; // how deep the field's change notifications are nested
};

namespace detail {
// Spin.cpp registers TSpinEdit.
extern const TRegistrationsLink SpinRegistrations;
[[gnu::used]] static const TRegistrationsLink* const SpinRegistrationsLinked = &SpinRegistrations;
} // namespace detail

} // namespace rizeriveva
