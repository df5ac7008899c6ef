#include <rizeriveva/menus/MenuItem.h>

#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/core/detail/EraseLast.h>

#include <stdexcept>

namespace rizeriveva {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {
}

TMenuItem::~TMenuItem() {
    Destroying();
    if (FParent)
        detail::EraseLast(FParent->FItems, this);
    // The sub-items are components of this one and go with it; none of them needs its parent
    // on the way.
    for (TMenuItem* Item : FItems)
        Item->FParent = nullptr;
    FItems.clear();
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
    if (Index < 0 || Index > Count())
        throw std::out_of_range("menu item index out of range");
    if (!Item || Item->FParent)
        throw std::invalid_argument("menu item inserted twice");
    for (const TMenuItem* Above = this; Above; Above = Above->FParent)
        if (Above == Item)
            throw std::invalid_argument("menu item inserted into itself");
    InsertComponent(Item);
    Item->FParent = this;
    FItems.insert(FItems.begin() + Index, Item);
}

void TMenuItem::Delete(int Index) {
    delete Items(Index);
}

void TMenuItem::Click() {
    CallHandler(OnClick, this);
}

} // namespace rizeriveva
