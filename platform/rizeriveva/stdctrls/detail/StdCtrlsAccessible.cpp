#include <rizeriveva/stdctrls/detail/StdCtrlsAccessible.h>

#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QAbstractSpinBox>

namespace rizeriveva::detail {

LabelAccessible::LabelAccessible(QWidget* Widget)
    : ControlAccessible(Widget, QAccessible::StaticText) {
}

QString LabelAccessible::OwnName() const {
    const TLabel* Label = ControlAs<TLabel>();
    if (!Label)
        return {};
    const QString Caption = QString::fromStdString(Label->Caption());
    return Label->ShowAccelChar() ? MnemonicFree(Caption) : Caption;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation Match) const {
    auto Relations = ControlAccessible::relations(Match);
    if (const TLabel* Label = ControlAs<TLabel>(); Label && (Match & QAccessible::Labelled))
        if (QAccessibleInterface* Target = AccessibleOf(Label->FocusControl()))
            Relations.append({Target, QAccessible::Labelled});
    return Relations;
}

SpinFieldAccessible::SpinFieldAccessible(QWidget* Widget)
    : ControlAccessible(Widget, QAccessible::SpinBox) {
}

QString SpinFieldAccessible::text(QAccessible::Text Type) const {
    if (Type == QAccessible::Value && isValid())
        return static_cast<const QAbstractSpinBox*>(widget())->text();
    return ControlAccessible::text(Type);
}

void* SpinFieldAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return ControlAccessible::interface_cast(Type);
}

QVariant SpinFieldAccessible::currentValue() const {
    const TSpinEdit* Edit = ControlAs<TSpinEdit>();
    return Edit ? QVariant(Edit->Value()) : QVariant();
}

void SpinFieldAccessible::setCurrentValue(const QVariant& Value) {
    TSpinEdit* Edit = ControlAs<TSpinEdit>();
    if (!Edit || !Value.canConvert<int>())
        return;
    // The change handler may destroy the spin edit and with it this interface.
    Guarded([Edit, Number = Value.toInt()] { Edit->SetValue(Number); });
}

QVariant SpinFieldAccessible::maximumValue() const {
    const TSpinEdit* Edit = ControlAs<TSpinEdit>();
    return Edit ? QVariant(Edit->MaxValue()) : QVariant();
}

QVariant SpinFieldAccessible::minimumValue() const {
    const TSpinEdit* Edit = ControlAs<TSpinEdit>();
    return Edit ? QVariant(Edit->MinValue()) : QVariant();
}

} // namespace rizeriveva::detail
