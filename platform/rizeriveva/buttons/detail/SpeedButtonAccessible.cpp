#include <rizeriveva/buttons/detail/SpeedButtonAccessible.h>

#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/core/detail/QtShortCut.h>

#include <QKeySequence>

namespace rizeriveva::detail {

SpeedButtonAccessible::SpeedButtonAccessible(QWidget* Widget)
    : ControlAccessible(Widget, QAccessible::PushButton) {
}

QAccessible::Role SpeedButtonAccessible::OwnRole() const {
    // Qt tells AT-SPI of no toggle button: a checkable push button reaches a screen reader as
    // a plain push button, its state unread.
    const TSpeedButton* Button = ControlAs<TSpeedButton>();
    if (!Button || Button->GroupIndex() == 0)
        return QAccessible::PushButton;
    return Button->AllowAllUp() ? QAccessible::CheckBox : QAccessible::RadioButton;
}

QString SpeedButtonAccessible::OwnName() const {
    const TSpeedButton* Button = ControlAs<TSpeedButton>();
    return Button ? MnemonicFree(Button->Caption()) : QString();
}

QAccessible::State SpeedButtonAccessible::state() const {
    QAccessible::State State = ControlAccessible::state();
    if (const TSpeedButton* Button = ControlAs<TSpeedButton>()) {
        State.checkable = Button->GroupIndex() != 0;
        State.checked = Button->Down();
        State.pressed = Button->State() == bsDown;
        State.disabled = !Button->Enabled();
    }
    return State;
}

QStringList SpeedButtonAccessible::actionNames() const {
    const TSpeedButton* Button = ControlAs<TSpeedButton>();
    if (!Button || !Button->Enabled())
        return {};
    return {pressAction()};
}

void SpeedButtonAccessible::doAction(const QString& ActionName) {
    TSpeedButton* Button = ControlAs<TSpeedButton>();
    if (ActionName != pressAction() || !Button)
        return;
    // The click may destroy the button and with it this interface: nothing of it after this.
    Guarded([Button] { Button->Push(); });
}

QStringList SpeedButtonAccessible::keyBindingsForAction(const QString& ActionName) const {
    const TSpeedButton* Button = ControlAs<TSpeedButton>();
    if (ActionName != pressAction() || !Button)
        return {};
    // The shortcut first: a screen reader that reads one binding reads the key that was chosen
    // for the button, not the one that comes with its caption.
    QStringList Bindings;
    for (const QKeySequence& Key :
         {ToKeySequence(Button->ShortCut()),
          QKeySequence::mnemonic(QString::fromStdString(Button->Caption()))})
        if (!Key.isEmpty())
            Bindings.append(Key.toString(QKeySequence::NativeText));
    return Bindings;
}

} // namespace rizeriveva::detail
