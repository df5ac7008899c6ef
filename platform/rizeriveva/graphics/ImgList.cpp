#include <rizeriveva/graphics/ImgList.h>

#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QImage>
#include <QList>

#include <algorithm>

namespace rizeriveva {

struct TCustomImageList::Pictures {
    QList<QImage> Items; // ARGB32, transparent where masked
};

TCustomImageList::TCustomImageList(TComponent* AOwner)
    : TComponent(AOwner), FPictures(std::make_unique<Pictures>()) {
}

TCustomImageList::~TCustomImageList() {
    Destroying();
}

int TCustomImageList::Count() const {
    return static_cast<int>(FPictures->Items.size());
}

bool TCustomImageList::Changed() {
    return CallHandler(OnChange, this);
}

void TCustomImageList::SetWidth(int Value) {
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
    FHeight = Value;
    Clear();
}

void TCustomImageList::Clear() {
    if (FPictures->Items.isEmpty())
        return;
    FPictures->Items.clear();
    Changed();
}

int TCustomImageList::Append(const QImage& Picture) {
    if (Picture.isNull())
        return -1;
    QImage Sized = Picture.convertToFormat(QImage::Format_ARGB32);
    if (Sized.size() != QSize(FWidth, FHeight))
        Sized = Sized.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    FPictures->Items.append(Sized);
    if (!Changed())
        return -1; // the handler destroyed the list, and the picture with it
    return Count() - 1;
}

int TCustomImageList::Add(const TBitmap* Image, const TBitmap* Mask) {
    if (!Image || !Image->Image())
        return -1;
    QImage Picture = Image->Image()->convertToFormat(QImage::Format_ARGB32);
    if (FMasked && Mask && Mask->Image()) {
        // White mask pixels are transparent, black ones opaque.
        const QImage MaskImage = Mask->Image()->convertToFormat(QImage::Format_ARGB32);
        for (int Y = 0; Y < Picture.height() && Y < MaskImage.height(); ++Y)
            for (int X = 0; X < Picture.width() && X < MaskImage.width(); ++X)
                if (qGray(MaskImage.pixel(X, Y)) > 127)
                    Picture.setPixel(X, Y, 0);
    }
    return Append(Picture);
}

int TCustomImageList::AddMasked(const TBitmap* Image, TColor MaskColor) {
    if (!Image || !Image->Image())
        return -1;
    TBitmap Keyed;
    Keyed.Assign(Image);
    Keyed.SetTransparentColor(MaskColor);
    return Append(detail::MaskedPixmap(Keyed).toImage());
}

int TCustomImageList::AddFromFile(const String& FileName) {
    return Append(QImage(QString::fromStdString(FileName)));
}

void TCustomImageList::GetBitmap(int Index, TBitmap* Image) const {
    if (!Image)
        return;
    Image->SetSize(FWidth, FHeight);
    if (Index >= 0 && Index < Count())
        Image->SetImage(FPictures->Items[Index]);
}

void TCustomImageList::GetIcon(int Index, TIcon* Icon) const {
    if (!Icon || Index < 0 || Index >= Count())
        return;
    Icon->SetImage(FPictures->Items[Index]);
}

} // namespace rizeriveva
