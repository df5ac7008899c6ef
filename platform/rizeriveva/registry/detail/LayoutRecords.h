#pragma once

// What a layout stores about a component that the component itself does not keep.
// Layer-internal, shared by the layout reader, the writer and the registered properties.

#include <rizeriveva/graphics/Graphics.h>

#include <optional>
#include <string_view>

namespace rizeriveva::detail {

// Reads the XPM picture at Path into Picture; the picture remembers FileName (the name the
// layout gave it) through copies, so that the writer can name it again. False when unreadable.
bool LoadLayoutPicture(TBitmap& Picture, const String& Path, const String& FileName);
// The file name a picture was read from, or empty.
String PictureFileName(const TBitmap& Picture);

// Values a layout gives a component that has no field for them (a form's PixelsPerInch,
// TextHeight, OldCreateOrder). Kept until the component is destroyed.
std::optional<long long> RecordedValue(const TComponent& Component, std::string_view Key);
void RecordValue(TComponent& Component, std::string_view Key, long long Value);

// Where a form's layout came from, for errors found after reading (a field that the layout
// does not provide).
struct TLayoutOrigin {
    String LayoutName;
    int Line = 0; // of the root object
};
const TLayoutOrigin* LayoutOriginOf(const TComponent& Root);
void RecordLayoutOrigin(TComponent& Root, TLayoutOrigin Origin);

} // namespace rizeriveva::detail
