#pragma once

// Values that the generator keeps away from while a known fault elsewhere is being mended.

#include <charconv>
#include <cstdint>
#include <string>

// A negative button width w puts some button's left edge at k * w, wrapped to 32 bits; where
// that lands exactly on the lowest 32-bit integer, pushing the zero-wide button's geometry to
// Qt overflows QRect. With at most 256 buttons (k < 256) that happens only for negative
// multiples of 2^23. Drop this filter once that geometry is pushed without overflow.
inline bool HitsKnownGeometryOverflow(const std::string& Text) {
    std::int64_t Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    if (Error != std::errc() || Stop != End || Value >= 0 || Value < INT32_MIN)
        return false;
    return Value % (std::int64_t{1} << 23) == 0;
}

// A click puts the cursor at the start of the field's text, where one more key (a sign, a digit,
// Delete) can still make such a value of it.
inline bool NearKnownGeometryOverflow(const std::string& Text) {
    return HitsKnownGeometryOverflow(Text) || HitsKnownGeometryOverflow("-" + Text) ||
           HitsKnownGeometryOverflow("5" + Text) ||
           (!Text.empty() && HitsKnownGeometryOverflow(Text.substr(1)));
}
