/*
 * Forwards calls from plain Qt code to the layer's internal accessors; only the icon pictures get
 * work here, one pixmap per mode copied into its own bitmap.
 */
#include <rizeriveva/hosting/Hosting.h>

#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QIcon>
#include <QPixmap>

#include <utility>

namespace rizeriveva {

namespace {

void TakeIconPicture(TBitmap& Bitmap, const QIcon& Icon, int Side, QIcon::Mode Mode) {
    // The ratio 1.0 makes Side count real pixels: 16 gives at most 16 by 16, even on a
    // double-density screen.
    const QPixmap Pixmap = Icon.pixmap(QSize(Side, Side), 1.0, Mode);
    if (Pixmap.isNull())
        return;
    detail::SetImage(Bitmap, Pixmap.toImage());
    // Automatic mode would key out the bottom-left pixel's colour; clNone, 0x1FFFFFFF, lies
    // outside 0x00BBGGRR, so it equals no pixel's colour.
    Bitmap.SetTransparentColor(clNone);
}

} // namespace

void PlaceControlInWidget(TWinControl* Control, QWidget* Host) {
    detail::ControlAccess::PlaceInWidget(Control, Host);
}

bool StandFormForWindow(TCustomForm* Form, QWidget* Window, TWindowLookEvent LooksChanged) {
    return detail::FormAccess::StandFor(Form, Window, std::move(LooksChanged));
}

bool TakeWindowActivation(TCustomForm* Form) {
    return detail::FormAccess::TakeWindowActivation(Form);
}

void AssignIconPictures(const QIcon& Icon, int Side, TBitmap& Regular, TBitmap& Hot) {
    TakeIconPicture(Regular, Icon, Side, QIcon::Normal);
    TakeIconPicture(Hot, Icon, Side, QIcon::Active);
}

void RunAtQtEntry(const std::function<void()>& Work) noexcept {
    detail::Guarded(Work);
}

} // namespace rizeriveva
