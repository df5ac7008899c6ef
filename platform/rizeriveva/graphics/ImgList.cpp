/*
 * Keeps pictures that all have the list's size and hands them out by index as bitmaps or icons.
 * The adding methods turn their input into a QImage, pass it to Pictures::Append, which converts
 * and scales it, and end in Added, which runs OnChange and gives the index or -1. Since each
 * stored picture must match FWidth and FHeight, a new width or height empties the list.
 */
#include <rizeriveva/graphics/ImgList.h>

#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QImage>
#include <QList>

#include <algorithm>

namespace rizeriveva {

struct TCustomImageList::Pictures {
    QList<QImage> Items; // ARGB32, transparent where masked

    // Adds Picture at the list's size; false, and nothing added, for a null picture.
    bool Append(const QImage& Picture, int Width, int Height) {
        if (Picture.isNull())
            return false;
        QImage Sized = Picture.convertToFormat(QImage::Format_ARGB32);
        if (Sized.size() != QSize(Width, Height))
            Sized = Sized.scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        Items.append(Sized);
        return true;
    }
};

TCustomImageList::TCustomImageList(TComponent* AOwner)
    : TComponent(AOwner), FPictures(std::make_unique<Pictures>()) {
}

TCustomImageList::~TCustomImageList() {
    // FPictures is a member and so still exists while this runs; it goes after the body ends.
    Destroying();
}

int TCustomImageList::Count() const {
    return static_cast<int>(FPictures->Items.size());
}

bool TCustomImageList::Changed() {
    return CallHandler(OnChange, this);
}

void TCustomImageList::SetWidth(int Value) {
    // Clamped before the comparison: with FWidth at 1024, a Value of 5000 becomes 1024, counts as
    // unchanged and keeps the pictures.
    Value = std::min(Value, MaxSize);
    if (Value == FWidth || Value < 1)
        return;
    FWidth = Value;
    Clear();
}

void TCustomImageList::SetHeight(int Value) {
    Value = std::min(Value, MaxSize);
    if (Value == FHeight || Value < 1)
        return;
    // Set before Clear, so that an OnChange handler run from there already sees the new height.
    FHeight = Value;
    Clear();
}

void TCustomImageList::Clear() {
    if (FPictures->Items.isEmpty())
        return;
    FPictures->Items.clear();
    // Stays last, because the handler may destroy the list.
    Changed();
}

int TCustomImageList::Added(bool Appended) {
    if (!Appended)
        return -1;
    if (!Changed())
        return -1; // the handler destroyed the list, and the picture with it
    return Count() - 1;
}

int TCustomImageList::Add(const TBitmap* Image, const TBitmap* Mask) {
    if (!detail::ImageOf(Image))
        return -1;
    QImage Picture = detail::ImageOf(Image)->convertToFormat(QImage::Format_ARGB32);
    if (FMasked && detail::ImageOf(Mask)) {
        // White mask pixels are transparent, black ones opaque.
        const QImage MaskImage = detail::ImageOf(Mask)->convertToFormat(QImage::Format_ARGB32);
        // Only the area that both images cover is masked: with a 16 by 16 picture and an 8 by 8
        // mask, pixels past column or row 7 keep their own alpha.
        for (int Y = 0; Y < Picture.height() && Y < MaskImage.height(); ++Y)
            for (int X = 0; X < Picture.width() && X < MaskImage.width(); ++X)
                if (qGray(MaskImage.pixel(X, Y)) > 127)
                    Picture.setPixel(X, Y, 0);
    }
    return Added(FPictures->Append(Picture, FWidth, FHeight));
}

int TCustomImageList::AddMasked(const TBitmap* Image, TColor MaskColor) {
    if (!detail::ImageOf(Image))
        return -1;
    // The colour is set on a copy, so the caller's bitmap keeps its own.
    TBitmap Keyed;
    Keyed.Assign(Image);
    Keyed.SetTransparentColor(MaskColor);
    return Added(FPictures->Append(detail::MaskedPixmap(Keyed).toImage(), FWidth, FHeight));
}

int TCustomImageList::AddFromFile(const String& FileName) {
    return Added(FPictures->Append(QImage(QString::fromStdString(FileName)), FWidth, FHeight));
}

void TCustomImageList::GetBitmap(int Index, TBitmap* Image) const {
    if (!Image)
        return;
    Image->SetSize(FWidth, FHeight);
    if (Index >= 0 && Index < Count())
        detail::SetImage(*Image, FPictures->Items[Index]);
}

void TCustomImageList::GetIcon(int Index, TIcon* Icon) const {
    if (!Icon || Index < 0 || Index >= Count())
        return;
    detail::SetImage(*Icon, FPictures->Items[Index]);
}

} // namespace rizeriveva
