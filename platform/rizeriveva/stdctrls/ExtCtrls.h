/*
 * Declares the panel control, with its bevel and caption alignment settings, and a TPanel that
 * adds only a constructor. The initial values below match the defaults registered for these
 * properties, so a change to one needs the other changed too.
 */
#pragma once

// Panels.

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/registry/NameTables.h>
#include <rizeriveva/registry/RegistrationsLink.h>
#include <rizeriveva/stdctrls/Alignment.h>

namespace rizeriveva {

enum TPanelBevel { bvNone, bvLowered, bvRaised };
const TEnumNames<TPanelBevel>& BevelNames();

class TCustomPanel : public TWinControl {
public:
    explicit TCustomPanel(TComponent* AOwner);

    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel Value);
    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel Value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

protected:
    // Aligned children stand inside the bevels.
    TRect AdjustClientRect() const override;

private:
    TPanelBevel FBevelOuter = bvRaised;
    TPanelBevel FBevelInner = bvNone;
    int FBevelWidth = 1;
    TAlignment FAlignment = taCenter;
};

class TPanel : public TCustomPanel {
public:
    explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

namespace detail {
// ExtCtrls.cpp registers TCustomPanel and TPanel.
extern const TRegistrationsLink ExtCtrlsRegistrations;
// Nothing reads this pointer, so the attribute keeps it from being dropped. Its reference to
// ExtCtrlsRegistrations makes the linker take in ExtCtrls.cpp even from a static library, and with
// it the registrations.
[[gnu::used]] static const TRegistrationsLink* const ExtCtrlsRegistrationsLinked =
    &ExtCtrlsRegistrations;
} // namespace detail

} // namespace rizeriveva
