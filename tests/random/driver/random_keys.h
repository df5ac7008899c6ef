/*
 * Maps the key number of an event to a Qt key, its modifiers and a printable name. The number is
 * the row's index, so moving a row changes what lists printed earlier replay.
 */
#pragma once

// The keystrokes of Key and FieldKey events, by index: first the MDI commands, then plain keys.

#include <Qt>

#include <array>

struct KeyStroke {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

// Must equal the number of MDI rows that open Keys: FieldKey draws from here up, and a lower value
// would send window commands to the width field.
inline constexpr int FirstPlainKey = 5;

// Qt reports Shift+Tab as Key_Backtab, so the backward rows use that key.
inline const std::array<KeyStroke, 20> Keys{{
    {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier},
    {"Ctrl+F6", Qt::Key_F6, Qt::ControlModifier},
    {"Ctrl+Shift+F6", Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier},
    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
    {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Delete", Qt::Key_Delete, Qt::NoModifier},
    {"5", Qt::Key_5, Qt::NoModifier},
    {"0", Qt::Key_0, Qt::NoModifier},
    {"Minus", Qt::Key_Minus, Qt::NoModifier},
    {"A", Qt::Key_A, Qt::NoModifier},
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
}};
