#pragma once

// A shortcut's Qt form. Layer-internal.

#include <rizeriveva/core/ShortCut.h>

#include <QKeySequence>

namespace rizeriveva::detail {

// Empty for scNone and for a key code that names no key Qt knows.
QKeySequence ToKeySequence(TShortCut ShortCut);

} // namespace rizeriveva::detail
