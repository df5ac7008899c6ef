#pragma once

// Keyboard shortcuts as the class library's menu items and actions hold them: one 16-bit value,
// a virtual key code in the low byte and the modifiers in the bits above it.

#include <cstdint>

namespace rizeriveva {

using TShortCut = std::uint16_t;

constexpr TShortCut scNone = 0;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

// The modifier keys held down with a key.
enum TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// Virtual key codes beyond the letters and digits, which are their own upper-case characters
// ('A' to 'Z', '0' to '9').
enum : std::uint16_t {
    vkBack = 0x08,
    vkTab = 0x09,
    vkReturn = 0x0D,
    vkEscape = 0x1B,
    vkSpace = 0x20,
    vkPrior = 0x21,
    vkNext = 0x22,
    vkEnd = 0x23,
    vkHome = 0x24,
    vkLeft = 0x25,
    vkUp = 0x26,
    vkRight = 0x27,
    vkDown = 0x28,
    vkInsert = 0x2D,
    vkDelete = 0x2E,
    vkF1 = 0x70, // vkF1 + 23 is F24
};

// The shortcut of Key (a virtual key code, of which only the low byte counts) with the
// modifiers of Shift.
constexpr TShortCut ShortCut(std::uint16_t Key, TShiftState Shift) {
    TShortCut Result = Key & 0xFF;
    if (Shift & ssShift)
        Result |= scShift;
    if (Shift & ssCtrl)
        Result |= scCtrl;
    if (Shift & ssAlt)
        Result |= scAlt;
    return Result;
}

} // namespace rizeriveva
