/*
 * Renders a picture with the scaler that also builds the window icon, then encodes it as PNG;
 * failures return false.
 */
#include <rizeriveva/graphics/IconFiles.h>

#include <rizeriveva/graphics/detail/ThemeIcon.h>

#include <QImage>
#include <QString>

namespace rizeriveva {

bool SaveIconAtSize(const TGraphic& Art, int Size, const String& FileName) {
    const QImage* Image = detail::ImageOf(&Art);
    if (!Image || Size <= 0)
        return false;
    return detail::IconAtSize(*Image, Size).save(QString::fromStdString(FileName), "PNG");
}

} // namespace rizeriveva
