#pragma once

// The brackets around the reading of a stored layout, for the layer's layout reader and for
// tests that read as it does: while a component loads, its properties are being set from the
// layout and no notification or alignment runs. Above TComponent, whose friend it is.
// Layer-internal.

namespace rizeriveva {

class TComponent;

namespace detail {

// Sets csLoading on Component.
void BeginLoading(TComponent* Component);
// Clears csLoading on Component, then Component's Loaded runs.
void EndLoading(TComponent* Component);

} // namespace detail

} // namespace rizeriveva
