#include <rizeriveva/graphics/detail/ThemeIcon.h>

#include <QPixmap>

#include <utility>

namespace rizeriveva::detail {

QImage IconAtSize(const QImage& Art, int Size) {
    const bool Sharp = Size >= Art.width();
    return Art.convertToFormat(QImage::Format_ARGB32)
        .scaled(Size, Size, Qt::IgnoreAspectRatio,
                Sharp ? Qt::FastTransformation : Qt::SmoothTransformation);
}

QIcon ThemeIcon(const QImage& Art) {
    // Every form without an icon of its own asks for the program's: the last one made serves.
    // Never destroyed, as icons must not outlive the application's end with the static objects.
    static auto* Last = new std::pair<qint64, QIcon>();
    if (Last->second.isNull() || Last->first != Art.cacheKey()) {
        QIcon Icon;
        for (const int Size : ThemeIconSizes)
            Icon.addPixmap(QPixmap::fromImage(IconAtSize(Art, Size)));
        *Last = {Art.cacheKey(), Icon};
    }
    return Last->second;
}

} // namespace rizeriveva::detail
