#pragma once

// What a control pops up when the user asks for its context menu. The controls stand below the
// menus, so a control knows its menu only by this face; the menus module's TPopupMenu is the
// one kind there is.

#include <rizeriveva/core/Classes.h>

namespace rizeriveva {

class TContextMenu : public TComponent {
public:
    // Shows the menu at X, Y on the screen and returns once it has closed. The menu runs a
    // nested event loop: the menu, its owner and whatever it was shown for may be gone when the
    // call returns, so it is the caller's last use of all of them.
    virtual void Popup(int X, int Y) = 0;

protected:
    using TComponent::TComponent;
};

// Sender's context menu is asked for at MousePos, in Sender's client coordinates ((-1, -1)
// when the keyboard asked); a handler that sets Handled keeps the control's menu from showing.
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

} // namespace rizeriveva
