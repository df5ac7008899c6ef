#pragma once

// The MDI keys, anywhere in an MDI parent's window (its children, its own controls such as a
// tool panel, the client area). For its active child: Ctrl+F4 closes it, Ctrl+F6 and Ctrl+Tab
// go to the next child by the stacking order, with Shift to the previous one
// (MDIStackingOrder.h). F6 and Shift+F6 go between its own controls and the active child
// (MDIPanes.h). Layer-internal.

namespace rizeriveva::detail {

// Called for every new MDI client area: each filters the application's Ctrl+Tab for a
// switching scheme of its own, and the filter installed last runs first, so installing ours
// again keeps the MDI keys in our hands.
void TakeMDIKeysBack();

} // namespace rizeriveva::detail
