#pragma once

// Writing a component and what it owns as a stored layout that the reader reads back.
//
// Each component records its published properties in registration order (a base class's
// first), events last: those at their declared default are left out, those that declare none
// are always written, and StoredWhen may leave one out. Controls nest under the windowed
// control they stand on, everything else under the root. References are written by component
// name (nil for none), handlers by the name the layout bound them with (a handler assigned in
// code has none and is left out), pictures by the file name they were read from.
//
// Throws std::invalid_argument for what no layout could say: a component whose class is not
// registered, or unnamed, a reference to a component outside the layout, a picture not read
// from a file, an enum value without a name.

#include <rizeriveva/core/Classes.h>

namespace rizeriveva {

String WriteComponentLayout(const TComponent& Root);

} // namespace rizeriveva
