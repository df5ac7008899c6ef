// The graphics module lies below the registry, so its image lists register here.

#include <rizeriveva/graphics/ImgList.h>
#include <rizeriveva/registry/Registry.h>

namespace rizeriveva {

namespace {

TPictureList PicturesOf(const TCustomImageList& List) {
    TPictureList Pictures;
    for (int I = 0; I < List.Count(); ++I) {
        auto Picture = std::make_shared<TBitmap>();
        List.GetBitmap(I, Picture.get());
        Pictures.push_back(std::move(Picture));
    }
    return Pictures;
}

void SetPictures(TCustomImageList& List, const TPictureList& Pictures) {
    List.Clear();
    for (const auto& Picture : Pictures)
        List.Add(Picture.get(), nullptr); // transparent where the picture says None
}

// Width and Height are the pictures' size, which no screen density changes.
const auto CustomImageListRegistered =
    RegisterComponentClass<TCustomImageList, TComponent>("TCustomImageList")
        .Property("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth)
        .Default(16)
        .Property("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight)
        .Default(16)
        .Property("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked)
        .Default(true)
        .Property("Pictures.Strings", PicturesOf, SetPictures);

const auto ImageListRegistered = RegisterComponentClass<TImageList, TCustomImageList>("TImageList");

} // namespace

const detail::TRegistrationsLink detail::ImageListRegistrations{};

} // namespace rizeriveva
