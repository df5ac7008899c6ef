#pragma once

// The panes of an MDI parent form's window, between which the keyboard moves: the form's own
// controls (whatever its surface holds outside the MDI client area, such as a tool panel) and
// the active MDI child. Tab stays within a pane, F6 goes to the other one. Layer-internal.

class QMdiArea;
class QWidget;

namespace rizeriveva::detail {

// The MDI client area of the MDI parent whose window shows Widget; null for any other window.
QMdiArea* MDIClientAreaOf(const QWidget* Widget);

// Tab and Shift+Tab among the own controls of Surface, an MDI parent's surface that holds Area:
// the focus goes to the next (Forward) or previous control in the tab order that takes the focus
// by Tab, round from the last to the first, never into a child. From outside the own controls it
// goes to the first (or the last). False when no own control takes the focus.
bool FocusNextOwnControl(QWidget& Surface, QMdiArea& Area, bool Forward);

// F6 and Shift+F6 from the focus widget Focus inside an MDI parent's window (of the two panes,
// either key goes to the other one): from the own controls to the active child, to the control
// that had the focus in it last, or else its first; from a child, or from the client area, to
// the first own control. With no child to go to, the focus stays.
void FocusOtherPane(QWidget& Focus, QMdiArea& Area);

} // namespace rizeriveva::detail
