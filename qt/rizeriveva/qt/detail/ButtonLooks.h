#pragma once

// What a window's button shows of the window: its caption and its pictures. Internal to the Qt
// face.

#include <rizeriveva/graphics/Graphics.h>

#include <QIcon>
#include <QString>

class QWidget;

namespace rizeriveva::qt::detail {

// Text as a button's caption that shows it letter for letter: the class library's buttons take
// an '&' for the mark of an accelerator key, and a Qt program's titles mean none.
String LiteralCaption(const QString& Text);
// The window's title as the window shows it, as a button's caption.
String CaptionOf(const QWidget& Window);
// The window's icon; where it has none, the picture Qt's styles show in its place on a title
// bar, as a subwindow's frame does.
QIcon IconOf(const QWidget& Window);

// A button's pictures from Icon: its Normal pixmap is the regular one, its Active pixmap (Qt's
// picture under the mouse) the hot one; empty where the icon has none.
struct ButtonGlyphs {
    explicit ButtonGlyphs(const QIcon& Icon);
    TBitmap Regular;
    TBitmap Hot;
};

} // namespace rizeriveva::qt::detail
