#pragma once

// A menu's items: captions with accelerators, check marks and shortcuts, and sub-items.

#include <rizeriveva/core/Classes.h>
#include <rizeriveva/core/ShortCut.h>

#include <vector>

namespace rizeriveva {

// One entry of a menu, and the menu of its sub-items. The caption "-" makes a separator; an
// "&" marks the next letter as the accelerator, "&&" writes a literal "&". A menu item owns its
// sub-items: adding one takes it over from its owner, and it goes with its parent item.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value) { FShortCut = Value; }
    bool IsLine() const { return FCaption == "-"; }

    int Count() const { return static_cast<int>(FItems.size()); }
    // Throws std::out_of_range outside 0..Count()-1.
    TMenuItem* Items(int Index) const { return FItems.at(Index); }
    TMenuItem* Parent() const { return FParent; }
    void Add(TMenuItem* Item) { Insert(Count(), Item); }
    // Throws std::out_of_range outside 0..Count(), std::invalid_argument for a null item, an
    // item that has a parent item already, or this item or one of its parents.
    void Insert(int Index, TMenuItem* Item);
    // Frees the sub-item at Index; throws std::out_of_range outside 0..Count()-1.
    void Delete(int Index);

    virtual void Click();

    TNotifyEvent OnClick;

private:
    String FCaption;
    bool FEnabled = true;
    bool FChecked = false;
    TShortCut FShortCut = scNone;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems; // owned, as components of this item
};

} // namespace rizeriveva
