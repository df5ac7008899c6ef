#pragma once

// A menu item's sub-items as a QMenu's actions, and the item behind the action the user
// chose. Layer-internal.

#include <rizeriveva/core/ComponentWatch.h>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace rizeriveva {

class TMenuItem;

namespace detail {

class QtMenuChoices {
public:
    // Fills Menu with Root's sub-items, and their sub-items as sub-menus.
    void Build(QMenu& Menu, TMenuItem& Root);
    // The item that Chosen stands for; null for no action of the built menu, and for an item
    // that went while the menu was open.
    TMenuItem* ItemOf(const QAction* Chosen) const;

private:
    void AddItems(QMenu& Menu, TMenuItem& Parent);

    // Each item is watched: the menu's event loop may run code that frees it.
    std::vector<std::unique_ptr<TComponentWatch>> FItems;
};

} // namespace detail

} // namespace rizeriveva
