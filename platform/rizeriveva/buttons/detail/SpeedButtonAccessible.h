#pragma once

// A speed button as assistive tools see it: named by its caption, with a press action that does
// what a click does. A button of no group is a push button; in a group it stays down once
// pushed, which screen readers read only of a choice: a radio button where one of its group is
// always down, a check box where it may come up again (AllowAllUp). Layer-internal.

#include <rizeriveva/controls/detail/ControlAccessible.h>

namespace rizeriveva::detail {

class SpeedButtonAccessible : public ControlAccessible {
public:
    explicit SpeedButtonAccessible(QWidget* Widget);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;
    QStringList keyBindingsForAction(const QString& ActionName) const override;

protected:
    QAccessible::Role OwnRole() const override;
    QString OwnName() const override;
};

} // namespace rizeriveva::detail
