/*
 * Builds one window's button, swaps its picture as the mouse enters and leaves, and turns a click
 * into showing that window. The two bitmaps it owns are the sources handed to SetGlyph. A click
 * runs code that can free the button or its window, so Click asks its two watches before it goes
 * on. The bar hears of hovering and of refused activations through the notify events it has set.
 */
#include <rizeriveva/component/HZTaskButton.h>

#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/core/HandlerCall.h>

namespace rizeriveva {

THZTaskButton* THZTaskButton::CreateTaskButton(TComponent* AOwner, TCustomForm* AForm, int ALeft,
                                               const String& ACaption, const TBitmap* ARegular,
                                               const TBitmap* AHot, bool AFlat, bool AUseHot) {
    return new THZTaskButton(AOwner, AForm, ALeft, ACaption, ARegular, AHot, AFlat, AUseHot);
}

THZTaskButton::THZTaskButton(TComponent* AOwner, TCustomForm* AForm, int ALeft,
                             const String& ACaption, const TBitmap* ARegular, const TBitmap* AHot,
                             bool AFlat, bool AUseHot)
    : TSpeedButton(AOwner) {
    SetLeft(ALeft);
    FForm = AForm;
    SetCaption(ACaption);
    SetFlat(AFlat);
    FUseHotGlyph = AUseHot;
    // Both bitmaps exist even when no picture is given, so SetGlyphs can assign to them without a
    // check.
    FHotGlyph = std::make_unique<TBitmap>();
    FRegularGlyph = std::make_unique<TBitmap>();
    if (AHot)
        FHotGlyph->Assign(AHot);
    if (ARegular) {
        FRegularGlyph->Assign(ARegular);
        SetGlyph(FRegularGlyph.get());
    }
    // Without a parent yet, joining the group raises no other button.
    SetGroupIndex(1);
    SetParentShowHint(true);
}

THZTaskButton::~THZTaskButton() {
    Destroying();
    FHotGlyph.reset();
    FRegularGlyph.reset();
}

void THZTaskButton::SetGlyphs(const TBitmap* ARegular, const TBitmap* AHot) {
    if (ARegular) {
        FRegularGlyph->Assign(ARegular);
        SetGlyph(FRegularGlyph.get());
    }
    // A new hot picture is only stored here; it shows at the next mouse enter, if hot glyphs are
    // on.
    if (AHot)
        FHotGlyph->Assign(AHot);
}

void THZTaskButton::ShowCaptionHint(bool Value) {
    if (Value) {
        FShowsCaptionHint = true;
        SetHint(ReadableCaption());
        SetShowHint(true);
    } else if (FShowsCaptionHint) {
        FShowsCaptionHint = false;
        SetHint({});
        SetParentShowHint(true);
    }
}

void THZTaskButton::CMMouseEnter(TControl* Source) {
    // Asked before the base handles the enter, so the hint is already up to date by then.
    if (Source == this)
        CallHandler(FOnHintWanted, this);
    if (Source == this && FUseHotGlyph && FHotGlyph)
        SetGlyph(FHotGlyph.get());
    TSpeedButton::CMMouseEnter(Source);
}

void THZTaskButton::CMMouseLeave(TControl* Source) {
    if (Source == this && FUseHotGlyph && FRegularGlyph)
        SetGlyph(FRegularGlyph.get());
    TSpeedButton::CMMouseLeave(Source);
}

void THZTaskButton::Click() {
    // Showing the window runs its activation handlers, which may free the window or remove
    // this very button.
    TComponentWatch Self(this);
    // For a null FForm this watch reports Gone from the start.
    TComponentWatch Window(FForm);
    if (FForm) {
        FForm->Show();
        if (Self.Gone())
            return;
        if (!Window.Gone())
            FForm->SetWindowState(wsNormal);
        if (Self.Gone())
            return;
    }
    TSpeedButton::Click();
    // Self comes first: once the button is freed, FForm may not be read.
    if (Self.Gone() || Window.Gone() || !FForm)
        return;
    // The button went down with the click, before the window was active; should the windowing
    // system leave it inactive, the button must not say otherwise.
    FForm->AwaitActivationAnswer(this, [this](TObject*, TActivationAnswer Answer) {
        // Example: A is active and B's button is clicked; on refusal the bar presses A's button
        // again, which raises B's.
        if (Answer == aaRefused)
            CallHandler(FOnActivationRefused, this);
    });
}

} // namespace rizeriveva
