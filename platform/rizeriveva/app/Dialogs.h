#pragma once

// The message box.

#include <rizeriveva/core/Classes.h>

namespace rizeriveva {

// Shows Text in a modal box captioned with the application's title, with one OK button and
// no icon, centred on the screen; returns when the user has closed it.
void ShowMessage(const String& Text);
// The same box for an error: an error icon, and the text ends with a full stop.
void ShowErrorMessage(const String& Text);

} // namespace rizeriveva
