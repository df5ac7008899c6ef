#pragma once

// Going from one MDI child to the next by the stacking order, as classic MDI does (Ctrl+F6, a
// form's Next and Previous), rather than by the order the children were made in. Layer-internal.

class QMdiArea;

namespace rizeriveva::detail {

// The child just behind the active one becomes active and the active one goes to the back, so
// that going on visits every shown child in turn.
void ActivateNextChild(QMdiArea& Area);
// The rearmost shown child comes to the front, active: the way back of ActivateNextChild.
void ActivatePreviousChild(QMdiArea& Area);

} // namespace rizeriveva::detail
