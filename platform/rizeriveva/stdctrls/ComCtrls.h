#pragma once

// Common controls: the status bar.

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/registry/RegistrationsLink.h>

namespace rizeriveva {

// A bar along the bottom of a form. It holds no panels; with SimplePanel it shows SimpleText.
// On a form it shows a size grip at its right end that resizes the form's window.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);

    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    const String& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const String& Value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value);

    void SetParent(TWinControl* AParent) override;

private:
    void UpdateSizeGrip();

    bool FSimplePanel = false;
    String FSimpleText;
    bool FSizeGrip = true;
};

namespace detail {
// ComCtrls.cpp registers TStatusBar.
extern const TRegistrationsLink ComCtrlsRegistrations;
[[gnu::used]] static const TRegistrationsLink* const ComCtrlsRegistrationsLinked =
    &ComCtrlsRegistrations;
} // namespace detail

} // namespace rizeriveva
