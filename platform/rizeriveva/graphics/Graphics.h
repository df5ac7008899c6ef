#pragma once

// Colours, fonts, bitmaps and icons.

#include <rizeriveva/core/Classes.h>

#include <memory>

class QImage;

namespace rizeriveva {

// A colour is 0x00BBGGRR, or a system colour with the high byte 0x80 that follows the
// desktop's palette.
using TColor = std::int32_t;

inline constexpr TColor RGB(int R, int G, int B) {
    return R | (G << 8) | (B << 16);
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clMaroon = RGB(128, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clOlive = RGB(128, 128, 0);
inline constexpr TColor clNavy = RGB(0, 0, 128);
inline constexpr TColor clPurple = RGB(128, 0, 128);
inline constexpr TColor clTeal = RGB(0, 128, 128);
inline constexpr TColor clGray = RGB(128, 128, 128);
inline constexpr TColor clSilver = RGB(192, 192, 192);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clLime = RGB(0, 255, 0);
inline constexpr TColor clYellow = RGB(255, 255, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clAqua = RGB(0, 255, 255);
inline constexpr TColor clWhite = RGB(255, 255, 255);

inline constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The colour as it shows now: system colours resolved through the desktop palette.
TColor ColorToRGB(TColor Color);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;
inline constexpr int DEFAULT_CHARSET = 1;

// A font description. Height < 0 is the character height in pixels, > 0 the cell height;
// Size is in points at the layout's 96 pixels per inch.
class TFont : public TObject {
public:
    TFont();

    // The classic default face, as a new font has it: it stands for the application's font.
    // While the application uses the desktop's font it shows as designed (the layouts' sizes
    // are measured in it); once the program gives the application a font of its own, it shows
    // in that one and follows its changes. Any other face shows as it says.
    bool IsDefault() const;

    const String& Name() const { return FName; }
    void SetName(const String& Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int Size() const;
    void SetSize(int Points);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    int Charset() const { return FCharset; }
    void SetCharset(int Value);

    void Assign(const TFont& Source);
    bool SameAs(const TFont& Other) const;

    TNotifyEvent OnChange;

private:
    static constexpr const char* kDefaultName = "MS Sans Serif";
    static constexpr int kDefaultHeight = -11;

    void Changed();

    String FName = kDefaultName;
    int FHeight = kDefaultHeight;
    TColor FColor = clWindowText;
    TFontStyles FStyle = 0;
    int FCharset = DEFAULT_CHARSET;
};

enum class TTransparentMode { tmAuto, tmFixed };

class TGraphic;

namespace detail {
// The layer's door to the pixels (detail/QtGraphics.h).
const QImage* ImageOf(const TGraphic* Graphic);
void SetImage(TGraphic& Graphic, const QImage& Image);
} // namespace detail

// A picture held as pixels: what bitmaps and icons share. A new one is empty.
class TGraphic : public TObject {
public:
    ~TGraphic() override;

    bool Empty() const;
    int Width() const;
    int Height() const;
    // Reads an XPM (or any picture Qt reads); a path starting with ":" names an embedded
    // resource. Returns false and leaves the picture as it was when the file cannot be read.
    bool LoadFromFile(const String& FileName);

    TNotifyEvent OnChange;

protected:
    TGraphic();
    void Changed();

private:
    friend class TBitmap;
    friend class TIcon;
    friend const QImage* detail::ImageOf(const TGraphic* Graphic);
    friend void detail::SetImage(TGraphic& Graphic, const QImage& Image);

    std::unique_ptr<QImage> FImage;
};

// A picture with a colour that shows as transparent. Copies share their pixels until either
// side changes them.
class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    // Resizes to Width x Height, filled with transparent pixels.
    void SetSize(int Width, int Height);

    // An independent copy of Source's picture and transparency settings; nullptr empties.
    void Assign(const TBitmap* Source);

    TColor Pixel(int X, int Y) const;
    void SetPixel(int X, int Y, TColor Color);

    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);
    // The colour that shows as transparent: the bottom-left pixel's, unless fixed.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor Value);

private:
    TTransparentMode FTransparentMode = TTransparentMode::tmAuto;
    TColor FTransparentColor = clDefault;
};

// An icon: a picture with its mask (alpha). Assigning shares the picture.
class TIcon : public TGraphic {
public:
    TIcon();
    ~TIcon() override;

    void Assign(const TIcon* Source);
};

} // namespace rizeriveva
