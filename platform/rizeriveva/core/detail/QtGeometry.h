#pragma once

// Where the layer's positions and sizes go to Qt. Layer-internal.
//
// A control keeps whatever bounds it was given, the ends of the int range included; Qt cannot
// take all of them (a rectangle's right edge, left + width - 1, must fit an int, and nested
// widgets' positions are added up), and the windowing system shows less still. So what goes to
// Qt is clamped, here only, to what a window system can show.

#include <QRect>

namespace rizeriveva::detail {

// X11 takes window positions and sizes of 16 bits; Qt clamps its own windows the same way.
constexpr int kMaxWidgetCoordinate = 32767;
constexpr int kMaxWidgetExtent = 32767;
// A window of its own has a backing store of width x height pixels, four bytes each: twice a
// 4K screen's width either way costs 256 MB, where the widget limit would cost 4 GB.
constexpr int kMaxWindowExtent = 8192;

// The rectangle Qt is given for these bounds, a widget's or one painted in it: the position
// within +-kMaxWidgetCoordinate, the size from 0 to MaxExtent.
QRect WidgetGeometry(int Left, int Top, int Width, int Height, int MaxExtent = kMaxWidgetExtent);

} // namespace rizeriveva::detail
