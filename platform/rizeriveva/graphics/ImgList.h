#pragma once

// Image lists: masked pictures of one size, fetched by index.

#include <rizeriveva/graphics/Graphics.h>

namespace rizeriveva {

class TCustomImageList : public TComponent {
public:
    // The pictures' largest side. Each picture is kept at the list's size, four bytes a pixel, so
    // a larger size would let one number in a layout allocate gigabytes; it is taken as this.
    static constexpr int MaxSize = 1024;

    explicit TCustomImageList(TComponent* AOwner);
    ~TCustomImageList() override;

    // From 1 to MaxSize; a smaller size is refused, a larger one taken as MaxSize.
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    bool Masked() const { return FMasked; }
    void SetMasked(bool Value) { FMasked = Value; }
    int Count() const;

    // Each returns the new picture's index, or -1 when it was not added. Pictures of
    // another size are scaled to the list's.
    int Add(const TBitmap* Image, const TBitmap* Mask);
    int AddMasked(const TBitmap* Image, TColor MaskColor);
    // Reads a picture file (XPM, with None for transparent pixels); ":" names a resource.
    int AddFromFile(const String& FileName);
    void Clear();

    // Gives Image the list's size and draws the picture at Index into it (transparent where
    // masked); an index the list lacks leaves the sized bitmap blank.
    void GetBitmap(int Index, TBitmap* Image) const;
    // Fills Icon with the picture at Index and its mask; an index the list lacks leaves the
    // icon empty.
    void GetIcon(int Index, TIcon* Icon) const;

    TNotifyEvent OnChange;

private:
    struct Pictures;
    // False when the handler destroyed the list.
    bool Changed();
    // The index of the picture that Pictures::Append added last, or -1 when it added none.
    int Added(bool Appended);

    int FWidth = 16;
    int FHeight = 16;
    bool FMasked = true;
    std::unique_ptr<Pictures> FPictures;
};

class TImageList : public TCustomImageList {
public:
    explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
};

} // namespace rizeriveva
