#pragma once

// A menu that pops up, on Qt's menus while it is open.

#include <rizeriveva/controls/ContextMenu.h>
#include <rizeriveva/menus/MenuItem.h>

#include <memory>

namespace rizeriveva {

// A menu that pops up where it is asked to, as a control's context menu or on its own.
class TPopupMenu : public TContextMenu {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // The root item, whose sub-items are the menu's entries.
    TMenuItem* Items() const { return FItems.get(); }

    // Runs OnPopup, then shows the items at X, Y on the screen until the user chooses one or
    // leaves the menu. The chosen item's OnClick runs once the menu has closed and this call
    // has returned, from the event loop.
    void Popup(int X, int Y) override;

    // Runs before the menu shows, so that it can enable, check or add items.
    TNotifyEvent OnPopup;

private:
    std::unique_ptr<TMenuItem> FItems;
};

} // namespace rizeriveva
