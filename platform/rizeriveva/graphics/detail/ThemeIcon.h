#pragma once

// A program's icon at the sizes of the desktop's icon theme, drawn from the one piece of pixel
// art that the program carries. Window managers put the icon in title bars, switchers and task
// lists at sizes of their own; given only the art's size, they would scale it themselves.

#include <QIcon>
#include <QImage>

#include <array>

namespace rizeriveva::detail {

// Every size that the theme everybody falls back on (hicolor) has a folder for, 16 to 256.
inline constexpr std::array<int, 9> ThemeIconSizes{16, 22, 24, 32, 48, 64, 96, 128, 256};

// The art at Size by Size pixels. Larger sizes repeat its pixels (nearest neighbour), which
// keeps its edges sharp; smaller ones are scaled smoothly, which keeps the one-pixel frame lines
// that dropping pixels would lose.
QImage IconAtSize(const QImage& Art, int Size);

// The art at every theme size, for the window system.
QIcon ThemeIcon(const QImage& Art);

} // namespace rizeriveva::detail
