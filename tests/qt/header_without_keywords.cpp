// The bar's header as a program that builds with QT_NO_KEYWORDS reads it: with Qt's macros
// alone, no "signals" or "slots" of Qt's keywords. Compiled only: that it compiles is the check.
#ifndef QT_NO_KEYWORDS
#error "this check is compiled with QT_NO_KEYWORDS"
#endif

#include <rizeriveva/qt/TaskBar.h>

// Qt's keywords stay free for the program's own names.
[[maybe_unused]] static int signals = 0;
[[maybe_unused]] static int slots = 0;
[[maybe_unused]] static int emit = 0;
