#pragma once

// How text lines up across a control. Apart from the controls that use it, so that the layer
// can turn it into Qt's alignment without reaching back into them.

#include <rizeriveva/registry/NameTables.h>

namespace rizeriveva {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
const TEnumNames<TAlignment>& AlignmentNames();

} // namespace rizeriveva
