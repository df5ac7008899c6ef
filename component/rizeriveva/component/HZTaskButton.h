#pragma once

// The push button that a task bar shows for one registered window.

#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/forms/Forms.h>

#include <memory>

namespace rizeriveva {

class THZTaskButton : public TSpeedButton {
public:
    // A null picture means "no picture given" and leaves the stored one empty. Pictures are
    // copied; the caller keeps its bitmaps. The caller sets the parent afterwards, and frees the
    // button before AForm goes (the task bar does both).
    static THZTaskButton* CreateTaskButton(TComponent* AOwner, TCustomForm* AForm, int ALeft,
                                           const String& ACaption, const TBitmap* ARegular,
                                           const TBitmap* AHot, bool AFlat, bool AUseHot);
    ~THZTaskButton() override;

    // Replaces the stored pictures that are given and shows the new regular one at once,
    // hovered or not.
    void SetGlyphs(const TBitmap* ARegular, const TBitmap* AHot);
    TCustomForm* Form() const { return FForm; }
    // Read at the next enter or leave; the picture shown now stays.
    void SetUseHotGlyph(bool Value) { FUseHotGlyph = Value; }
    bool UseHotGlyph() const { return FUseHotGlyph; }

    // Shows the readable caption as the button's own hint, or, once it showed it, gives the
    // hint back to the parent's. A button that never showed it keeps its hint untouched.
    void ShowCaptionHint(bool Value);
    bool ShowsCaptionHint() const { return FShowsCaptionHint; }

    void CMMouseEnter(TControl* Source) override;
    void CMMouseLeave(TControl* Source) override;
    // Brings the window back: shown, in front, active, in the normal state. A window of its
    // own is activated by the windowing system; where it refuses, the task bar is told.
    void Click() override;

private:
    friend class RIZErivEva; // says what a refused activation does to the bar

    THZTaskButton(TComponent* AOwner, TCustomForm* AForm, int ALeft, const String& ACaption,
                  const TBitmap* ARegular, const TBitmap* AHot, bool AFlat, bool AUseHot);

    std::unique_ptr<TBitmap> FHotGlyph;
    std::unique_ptr<TBitmap> FRegularGlyph;
    TCustomForm* FForm = nullptr;
    bool FUseHotGlyph = false;
    bool FShowsCaptionHint = false;
    // The mouse is about to rest on the button: its hint must say what the caption says now.
    TNotifyEvent FOnHintWanted;
    // The windowing system did not activate the window of a click.
    TNotifyEvent FOnActivationRefused;
};

} // namespace rizeriveva
