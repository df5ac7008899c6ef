#pragma once

// Conversions between the class library's graphics and Qt's. Layer-internal.

#include <rizeriveva/graphics/Graphics.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>

namespace rizeriveva::detail {

QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
QFont ToQFont(const TFont& Font);
// The installed family that stands for a family named in a layout.
QString InstalledFamily(const String& Family);
// The bitmap as it paints: pixels of its transparent colour made transparent.
QPixmap MaskedPixmap(const TBitmap& Bitmap);

} // namespace rizeriveva::detail
