#pragma once

// A window's title as the window shows it. Internal to the Qt face.

#include <QString>

namespace rizeriveva::qt::detail {

// Qt's placeholder rule, as a window's title bar shows it: in every run of "[*]", an odd run's
// last one becomes the modified mark "*" while the window is modified and goes otherwise, the
// look for the next run going on from where this one ended before the replacement; then every
// "[*][*]" left stands for a literal "[*]".
QString ShownTitle(const QString& Title, bool Modified);

} // namespace rizeriveva::qt::detail
