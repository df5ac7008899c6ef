#pragma once

// The program's icon as files for a desktop's icon theme, drawn at each size exactly as the
// program hands the icon to the window system, so that a desktop's launcher and the program's
// own windows show the same pixels.

#include <rizeriveva/graphics/Graphics.h>

namespace rizeriveva {

// Writes Art at Size by Size pixels to FileName as a PNG file. False, and no file is written,
// when Art is empty or Size is not positive; false too when the file cannot be written.
bool SaveIconAtSize(const TGraphic& Art, int Size, const String& FileName);

} // namespace rizeriveva
