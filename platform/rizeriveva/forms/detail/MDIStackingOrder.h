#pragma once

// Going from one MDI child to the next by the stacking order, as classic MDI does (Ctrl+F6, a
// form's Next and Previous), rather than by the order the children were made in. Layer-internal.
// With it, the focus that keeps a child active once its window is.

class QMdiArea;
class QMdiSubWindow;

namespace rizeriveva::detail {

// The child just behind the active one becomes active and the active one goes to the back, so
// that going on visits every shown child in turn.
void ActivateNextChild(QMdiArea& Area);
// The rearmost shown child comes to the front, active: the way back of ActivateNextChild.
void ActivatePreviousChild(QMdiArea& Area);
// Gives Sub the focus of its window where the window's focus is not in Sub already: to the
// widget Sub's field had it on last, or to the frame where the field does not show (minimized,
// closed). Its area moves the focus along with an activation only where it finds it outside
// every subwindow of a window that is active; the focus of the window decides which subwindow
// it holds active once it is.
void FocusInto(QMdiSubWindow& Sub);

} // namespace rizeriveva::detail
