#pragma once

// Conversions between the class library's graphics and Qt's. Layer-internal.

#include <rizeriveva/graphics/Graphics.h>

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <initializer_list>

class QPainter;
class QRect;

namespace rizeriveva::detail {

QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
// The default font is the application's as it is now, when the program has set one.
QFont ToQFont(const TFont& Font);
// The installed family that stands for a family named in a layout.
QString InstalledFamily(const String& Family);
// A widget palette that shows Face in FaceRoles and Text in TextRoles and leaves every other role
// to the widget's parent. System colours resolve through the application's palette as it is
// now: a widget keeps following it only if this is derived again when that palette changes.
QPalette ControlPalette(TColor Face, std::initializer_list<QPalette::ColorRole> FaceRoles,
                        TColor Text, std::initializer_list<QPalette::ColorRole> TextRoles);
// The bitmap as it paints: pixels of its transparent colour made transparent.
QPixmap MaskedPixmap(const TBitmap& Bitmap);
// The same, and one shared copy for every widget that shows the same pixels with the same
// transparent colour: a picture handed to many controls is converted and held once. A changed
// picture has pixels of its own and so a copy of its own.
QPixmap SharedMaskedPixmap(const TBitmap& Bitmap);
// Part Index of Parts equal slices, side by side, of SharedMaskedPixmap, shared the same way.
QPixmap SharedMaskedPixmapPart(const TBitmap& Bitmap, int Parts, int Index);
// The image as a pixmap, shared the same way.
QPixmap SharedPixmap(const QImage& Image);
// The image as an icon, one for all windows that show the same pixels.
QIcon SharedIcon(const QImage& Image);

// A raised (or sunken) bevel Width pixels wide just inside Bounds: the top and left edges in the
// palette's light colour, the bottom and right ones in its dark colour (swapped when sunken),
// the dark ones taking the corners where they meet. The same pixels as Qt's shaded panel, drawn
// as filled runs, which cost the raster engine a small part of what lines do.
void DrawBevel(QPainter& Painter, const QRect& Bounds, const QPalette& Palette, bool Sunken,
               int Width);

} // namespace rizeriveva::detail
