#pragma once

// Conversions between the class library's graphics and Qt's. Layer-internal.

#include <rizeriveva/graphics/Graphics.h>

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>

class QPainter;
class QRect;

namespace rizeriveva::detail {

// The pixels of Graphic; null for a null or an empty picture.
const QImage* ImageOf(const TGraphic* Graphic);
// Gives Graphic a copy of Image (a null image empties it), then its OnChange runs.
void SetImage(TGraphic& Graphic, const QImage& Image);

QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
// The default font is the application's as it is now, when the program has set one.
QFont ToQFont(const TFont& Font);
// The installed family that stands for a family named in a layout.
QString InstalledFamily(const String& Family);
// The palette role that holds a system colour in every state of a widget; NoRole for an
// explicit colour and for one that only a disabled state holds (the grey of disabled text).
QPalette::ColorRole SystemColorRole(TColor Color);
// How a widget shows a face colour in FaceRole and a text colour in TextRole (NoRole: no text).
// A system colour shows through the palette role that holds it, so that it follows the
// application's palette by itself and the widget holds no palette of its own for it: in that
// role where it is the role shown, else as the background role of a widget that fills its
// background (FaceFills). What no role shows is set on the widget's own palette, resolved
// through the application's palette as it is now; every other role follows the parent.
struct TShownColors {
    QPalette Palette;               // the widget's own roles; none for an empty resolve mask
    QPalette::ColorRole Background; // the role that fills the background
};
TShownColors ShownColors(TColor Face, QPalette::ColorRole FaceRole, bool FaceFills, TColor Text,
                         QPalette::ColorRole TextRole);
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
// as filled runs, which cost the raster engine a small part of what lines do. Returns the width
// drawn: less than Width where the bounds hold fewer rings.
int DrawBevel(QPainter& Painter, const QRect& Bounds, const QPalette& Palette, bool Sunken,
              int Width);

} // namespace rizeriveva::detail
