#pragma once

// Labels and the spin edit's field as assistive tools see them. Layer-internal.

#include <rizeriveva/controls/detail/ControlAccessible.h>

namespace rizeriveva::detail {

// Static text named by its caption, the label of its focus control.
class LabelAccessible : public ControlAccessible {
public:
    explicit LabelAccessible(QWidget* Widget);

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Match = QAccessible::AllRelations) const override;

protected:
    QString OwnName() const override;
};

// The spin edit's field: a spin box whose value is the number its text reads as.
class SpinFieldAccessible : public ControlAccessible, public QAccessibleValueInterface {
public:
    explicit SpinFieldAccessible(QWidget* Widget);

    QString text(QAccessible::Text Type) const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }
};

} // namespace rizeriveva::detail
