#include <rizeriveva/qt/detail/ButtonLooks.h>

#include <rizeriveva/hosting/Hosting.h>
#include <rizeriveva/qt/detail/ShownTitle.h>

#include <QStyle>
#include <QWidget>

namespace rizeriveva::qt::detail {

namespace {

// The side of a button's picture, as the class library's image lists give it.
constexpr int GlyphSide = 16;

} // namespace

String LiteralCaption(const QString& Text) {
    QString Doubled = Text;
    Doubled.replace(QLatin1Char('&'), QLatin1String("&&"));
    return Doubled.toStdString();
}

String CaptionOf(const QWidget& Window) {
    return LiteralCaption(ShownTitle(Window.windowTitle(), Window.isWindowModified()));
}

QIcon IconOf(const QWidget& Window) {
    const QIcon Own = Window.windowIcon();
    if (!Own.isNull())
        return Own;
    return Window.style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, &Window);
}

ButtonGlyphs::ButtonGlyphs(const QIcon& Icon) {
    AssignIconPictures(Icon, GlyphSide, Regular, Hot);
}

} // namespace rizeriveva::qt::detail
