#include <rizeriveva/graphics/Graphics.h>

#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QApplication>
#include <QCache>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>

#include <algorithm>
#include <functional>
#include <utility>

namespace rizeriveva {

namespace detail {

QPalette::ColorRole SystemColorRole(TColor Color) {
    if ((Color & clSystemColor) == 0 || Color == clGrayText)
        return QPalette::NoRole;
    switch (Color) {
    case clWindow:
        return QPalette::Base;
    case clWindowText:
        return QPalette::WindowText;
    case clBtnText:
        return QPalette::ButtonText;
    case clHighlight:
        return QPalette::Highlight;
    case clHighlightText:
        return QPalette::HighlightedText;
    case clBtnShadow:
        return QPalette::Dark;
    case clBtnHighlight:
        return QPalette::Light;
    case cl3DDkShadow:
        return QPalette::Shadow;
    case cl3DLight:
        return QPalette::Midlight;
    case clBtnFace:
    default:
        return QPalette::Button;
    }
}

QColor ToQColor(TColor Color) {
    if (Color == clNone || Color == clDefault)
        return QColor(Qt::transparent);
    if ((Color & clSystemColor) == 0)
        return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
    if (Color == clGrayText)
        return QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    return QApplication::palette().color(SystemColorRole(Color));
}

TColor FromQColor(const QColor& Color) {
    return RGB(Color.red(), Color.green(), Color.blue());
}

QString InstalledFamily(const String& Family) {
    // Layouts name the classic desktop faces; one metric-compatible sans face stands in for
    // them, chosen once so that every control measures text alike.
    static const QString Chosen = [] {
        for (const char* Candidate : {"Liberation Sans", "DejaVu Sans"})
            if (QFontDatabase::hasFamily(QString::fromLatin1(Candidate)))
                return QString::fromLatin1(Candidate);
        return QApplication::font().family();
    }();
    const QString Named = QString::fromStdString(Family);
    if (Named == QLatin1String("MS Sans Serif") || Named == QLatin1String("Arial") ||
        Named.isEmpty() || !QFontDatabase::hasFamily(Named))
        return Chosen;
    return Named;
}

namespace {

// A font made from a family's name holds a copy of the name of its own; copies of one font
// share it. One font per installed family: there are only so many.
QFont FamilyFont(const QString& Family) {
    static auto* Made = new QHash<QString, QFont>;
    auto Found = Made->constFind(Family);
    if (Found == Made->cend())
        Found = Made->insert(Family, QFont(Family));
    return *Found;
}

} // namespace

QFont ToQFont(const TFont& Font) {
    if (Font.IsDefault() &&
        QApplication::font() != QFontDatabase::systemFont(QFontDatabase::GeneralFont))
        return QApplication::font();
    // Glyphs taller than the largest window show nothing more, and the font engine's work grows
    // with the square of their size: a height beyond it is drawn at this one.
    constexpr long long kMaxPixelSize = kMaxWindowExtent;
    const long long Height = Font.Height();
    const long long PixelSize = Height < 0 ? -Height : Height * 4 / 5;
    QFont Result = FamilyFont(InstalledFamily(Font.Name()));
    Result.setPixelSize(static_cast<int>(std::clamp(PixelSize, 1LL, kMaxPixelSize)));
    Result.setBold(Font.Style() & fsBold);
    Result.setItalic(Font.Style() & fsItalic);
    Result.setUnderline(Font.Style() & fsUnderline);
    Result.setStrikeOut(Font.Style() & fsStrikeOut);
    return Result;
}

namespace {

// Whether a role shows the system colour without help. In a text field the system's window text
// is the field's own text role: that is the text its fields write on the window colour.
bool RoleShows(QPalette::ColorRole Role, TColor Color) {
    const QPalette::ColorRole System = SystemColorRole(Color);
    return System == Role || (Role == QPalette::Text && System == QPalette::WindowText);
}

} // namespace

TShownColors ShownColors(TColor Face, QPalette::ColorRole FaceRole, bool FaceFills, TColor Text,
                         QPalette::ColorRole TextRole) {
    // An empty palette holds no role: those set here are all the widget holds on its own.
    TShownColors Shown{QPalette(), FaceRole};
    const QPalette::ColorRole FaceSystem = SystemColorRole(Face);
    if (!RoleShows(FaceRole, Face)) {
        if (FaceFills && FaceSystem != QPalette::NoRole)
            Shown.Background = FaceSystem;
        else
            Shown.Palette.setColor(FaceRole, ToQColor(Face));
    }
    if (TextRole != QPalette::NoRole && !RoleShows(TextRole, Text))
        Shown.Palette.setColor(TextRole, ToQColor(Text));
    return Shown;
}

QPixmap MaskedPixmap(const TBitmap& Bitmap) {
    const QImage* Image = ImageOf(&Bitmap);
    if (!Image)
        return QPixmap();
    QImage Argb = Image->convertToFormat(QImage::Format_ARGB32);
    const QRgb Transparent = ToQColor(Bitmap.TransparentColor()).rgba();
    const bool KeyIsTransparentPixel = qAlpha(Transparent) == 0;
    for (int Y = 0; Y < Argb.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Argb.scanLine(Y));
        for (int X = 0; X < Argb.width(); ++X)
            if (!KeyIsTransparentPixel && (Line[X] | 0xFF000000u) == (Transparent | 0xFF000000u) &&
                qAlpha(Line[X]) != 0)
                Line[X] = 0;
    }
    return QPixmap::fromImage(Argb);
}

namespace {

// Qt's pixmap cache keeps the shared copies: bounded, so that pictures no longer shown do not
// pile up, and an entry that it drops is simply made again. An image's cache key changes with
// its pixels, and no two images share one.
QPixmap CachedPixmap(const QString& Key, const std::function<QPixmap()>& Make) {
    QPixmap Found;
    if (QPixmapCache::find(Key, &Found))
        return Found;
    Found = Make();
    QPixmapCache::insert(Key, Found);
    return Found;
}

QString MaskedKey(const TBitmap& Bitmap) {
    return QStringLiteral("rizeriveva-masked:%1:%2")
        .arg(ImageOf(&Bitmap)->cacheKey())
        .arg(ToQColor(Bitmap.TransparentColor()).rgba());
}

} // namespace

QPixmap SharedMaskedPixmap(const TBitmap& Bitmap) {
    if (!ImageOf(&Bitmap))
        return QPixmap();
    return CachedPixmap(MaskedKey(Bitmap), [&] { return MaskedPixmap(Bitmap); });
}

QPixmap SharedMaskedPixmapPart(const TBitmap& Bitmap, int Parts, int Index) {
    if (!ImageOf(&Bitmap))
        return QPixmap();
    if (Parts <= 1)
        return SharedMaskedPixmap(Bitmap);
    return CachedPixmap(MaskedKey(Bitmap) + QStringLiteral(":%1/%2").arg(Index).arg(Parts), [&] {
        const QPixmap Whole = SharedMaskedPixmap(Bitmap);
        const int PartWidth = Whole.width() / Parts;
        return Whole.copy(Index * PartWidth, 0, PartWidth, Whole.height());
    });
}

QPixmap SharedPixmap(const QImage& Image) {
    return CachedPixmap(QStringLiteral("rizeriveva-image:%1").arg(Image.cacheKey()),
                        [&] { return QPixmap::fromImage(Image); });
}

QIcon SharedIcon(const QImage& Image) {
    // The last few pictures asked for: windows of a kind show the same one. Never destroyed,
    // as icons must not outlive the application's end by going with the static objects.
    static auto* Recent = new QCache<qint64, QIcon>(16);
    if (const QIcon* Found = Recent->object(Image.cacheKey()))
        return *Found;
    const QIcon Made(SharedPixmap(Image));
    Recent->insert(Image.cacheKey(), new QIcon(Made));
    return Made;
}

int DrawBevel(QPainter& Painter, const QRect& Bounds, const QPalette& Palette, bool Sunken,
              int Width) {
    const QColor Light = Palette.color(QPalette::Light);
    const QColor Dark = Palette.color(QPalette::Dark);
    const QColor& TopLeft = Sunken ? Dark : Light;
    const QColor& BottomRight = Sunken ? Light : Dark;
    const int X = Bounds.x(), Y = Bounds.y(), W = Bounds.width(), H = Bounds.height();
    // Rings past the middle have nothing left to cover.
    Width = std::min(Width, (std::min(W, H) + 1) / 2);
    // Ring I's top row ends, and its left column stops, one pixel short of ring I's
    // bottom-right edges, so that those cover the corners.
    for (int I = 0; I < Width; ++I) {
        Painter.fillRect(X, Y + I, W - 1 - I, 1, TopLeft);
        Painter.fillRect(X + I, Y, 1, H - 1 - I, TopLeft);
    }
    for (int I = 0; I < Width; ++I) {
        Painter.fillRect(X + I, Y + H - 1 - I, W - I, 1, BottomRight);
        Painter.fillRect(X + W - 1 - I, Y + I, 1, H - I, BottomRight);
    }
    return Width;
}

} // namespace detail

TColor ColorToRGB(TColor Color) {
    return (Color & clSystemColor) ? detail::FromQColor(detail::ToQColor(Color)) : Color;
}

// --- TFont -----------------------------------------------------------------------------------

TFont::TFont() = default;

void TFont::Changed() {
    CallHandler(OnChange, this);
}

bool TFont::IsDefault() const {
    return FName == kDefaultName && FHeight == kDefaultHeight && FStyle == 0;
}

void TFont::SetName(const String& Value) {
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

void TFont::SetHeight(int Value) {
    if (Value == FHeight)
        return;
    FHeight = Value;
    Changed();
}

int TFont::Size() const {
    return ClampToInt(-static_cast<long long>(FHeight) * 72 / 96);
}

void TFont::SetSize(int Points) {
    SetHeight(ClampToInt(-(static_cast<long long>(Points) * 96 + 36) / 72));
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TFont::SetCharset(int Value) {
    if (Value == FCharset)
        return;
    FCharset = Value;
    Changed();
}

bool TFont::SameAs(const TFont& Other) const {
    return FName == Other.FName && FHeight == Other.FHeight && FColor == Other.FColor &&
           FStyle == Other.FStyle && FCharset == Other.FCharset;
}

void TFont::Assign(const TFont& Source) {
    if (SameAs(Source))
        return;
    FName = Source.FName;
    FHeight = Source.FHeight;
    FColor = Source.FColor;
    FStyle = Source.FStyle;
    FCharset = Source.FCharset;
    Changed();
}

// --- TGraphic --------------------------------------------------------------------------------

TGraphic::TGraphic() = default;
TGraphic::~TGraphic() = default;

bool TGraphic::Empty() const {
    return !FImage || FImage->isNull();
}
int TGraphic::Width() const {
    return FImage ? FImage->width() : 0;
}
int TGraphic::Height() const {
    return FImage ? FImage->height() : 0;
}

void TGraphic::Changed() {
    CallHandler(OnChange, this);
}

const QImage* detail::ImageOf(const TGraphic* Graphic) {
    return Graphic ? Graphic->FImage.get() : nullptr;
}

void detail::SetImage(TGraphic& Graphic, const QImage& Image) {
    Graphic.FImage = Image.isNull() ? nullptr : std::make_unique<QImage>(Image);
    Graphic.Changed();
}

bool TGraphic::LoadFromFile(const String& FileName) {
    QImage Loaded(QString::fromStdString(FileName));
    if (Loaded.isNull())
        return false;
    detail::SetImage(*this, Loaded);
    return true;
}

// --- TBitmap ---------------------------------------------------------------------------------

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int Width, int Height) {
    if (Width <= 0 || Height <= 0) {
        FImage.reset();
    } else {
        FImage = std::make_unique<QImage>(Width, Height, QImage::Format_ARGB32);
        FImage->fill(Qt::transparent);
    }
    Changed();
}

void TBitmap::Assign(const TBitmap* Source) {
    if (Source == this)
        return;
    if (Source && Source->FImage)
        FImage = std::make_unique<QImage>(*Source->FImage); // shared until written
    else
        FImage.reset();
    FTransparentMode = Source ? Source->FTransparentMode : TTransparentMode::tmAuto;
    FTransparentColor = Source ? Source->FTransparentColor : clDefault;
    Changed();
}

TColor TBitmap::Pixel(int X, int Y) const {
    if (!FImage || !FImage->valid(X, Y))
        return clNone;
    const QRgb Rgba = FImage->pixel(X, Y);
    return qAlpha(Rgba) == 0 ? clNone : RGB(qRed(Rgba), qGreen(Rgba), qBlue(Rgba));
}

void TBitmap::SetPixel(int X, int Y, TColor Color) {
    if (!FImage || !FImage->valid(X, Y))
        return;
    if (FImage->format() != QImage::Format_ARGB32)
        *FImage = FImage->convertToFormat(QImage::Format_ARGB32);
    FImage->setPixelColor(X, Y, detail::ToQColor(Color));
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
    if (Value == FTransparentMode)
        return;
    FTransparentMode = Value;
    Changed();
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentMode == TTransparentMode::tmFixed)
        return FTransparentColor;
    if (Empty())
        return clDefault;
    return Pixel(0, Height() - 1);
}

void TBitmap::SetTransparentColor(TColor Value) {
    FTransparentColor = Value;
    FTransparentMode = TTransparentMode::tmFixed;
    Changed();
}

// --- TIcon -----------------------------------------------------------------------------------

TIcon::TIcon() = default;
TIcon::~TIcon() = default;

void TIcon::Assign(const TIcon* Source) {
    if (Source == this)
        return;
    detail::SetImage(*this, Source && Source->FImage ? *Source->FImage : QImage());
}

} // namespace rizeriveva
