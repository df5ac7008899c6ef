/*
 * Turns a packed shortcut into a Qt key sequence: the low byte is looked up as a key first, and
 * the modifier bits count only if that finds one.
 */
#include <rizeriveva/core/detail/QtShortCut.h>

#include <array>
#include <utility>

namespace rizeriveva::detail {

namespace {

Qt::Key KeyOf(int Code) {
    if ((Code >= 'A' && Code <= 'Z') || (Code >= '0' && Code <= '9'))
        return static_cast<Qt::Key>(Code); // Qt numbers them as their characters too
    // Both numberings run on without gaps: 0x74 is vkF1 + 4, so it gives Key_F1 + 4, which is F5.
    if (Code >= vkF1 && Code < vkF1 + 24)
        return static_cast<Qt::Key>(Qt::Key_F1 + (Code - vkF1));
    static constexpr std::array<std::pair<int, Qt::Key>, 15> NamedKeys{{
        {vkBack, Qt::Key_Backspace},
        {vkTab, Qt::Key_Tab},
        {vkReturn, Qt::Key_Return},
        {vkEscape, Qt::Key_Escape},
        {vkSpace, Qt::Key_Space},
        {vkPrior, Qt::Key_PageUp},
        {vkNext, Qt::Key_PageDown},
        {vkEnd, Qt::Key_End},
        {vkHome, Qt::Key_Home},
        {vkLeft, Qt::Key_Left},
        {vkUp, Qt::Key_Up},
        {vkRight, Qt::Key_Right},
        {vkDown, Qt::Key_Down},
        {vkInsert, Qt::Key_Insert},
        {vkDelete, Qt::Key_Delete},
    }};
    for (const auto& [Named, Key] : NamedKeys)
        if (Named == Code)
            return Key;
    return Qt::Key_unknown;
}

} // namespace

QKeySequence ToKeySequence(TShortCut ShortCut) {
    const Qt::Key Key = KeyOf(ShortCut & 0xFF);
    // The low byte of scNone is 0, which matches no key; modifiers without a key, such as scCtrl
    // alone, give an empty sequence too.
    if (Key == Qt::Key_unknown)
        return {};
    Qt::KeyboardModifiers Modifiers;
    if (ShortCut & scShift)
        Modifiers |= Qt::ShiftModifier;
    if (ShortCut & scCtrl)
        Modifiers |= Qt::ControlModifier;
    if (ShortCut & scAlt)
        Modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(Modifiers, Key));
}

} // namespace rizeriveva::detail
