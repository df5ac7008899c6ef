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
    // The mark shows where the window's title bar shows it: the style may leave it out.
    const bool Marked =
        Window.isWindowModified() &&
        Window.style()->styleHint(QStyle::SH_TitleBar_ModifyNotification, nullptr, &Window);
    return LiteralCaption(ShownTitle(Window.windowTitle(), Marked));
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
