#pragma once

// A speed button as assistive tools see it: a push button named by its caption, checkable in a
// group, with a press action that does what a click does. Layer-internal.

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
    QString OwnName() const override;
};

} // namespace rizeriveva::detail
