#pragma once

// Speed buttons: graphic push buttons with a picture, a down state and exclusive groups.

#include <rizeriveva/buttons/SpeedButtonLook.h>
#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/core/ShortCut.h>
#include <rizeriveva/registry/RegistrationsLink.h>

namespace rizeriveva {

namespace detail {
class SpeedButtonWidget;
class SpeedButtonAccessible;
} // namespace detail

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    // Buttons of one parent with the same non-zero group index form an exclusive group:
    // one going down raises the others. Index 0 buttons are never down.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // The button's own picture; copying into it repaints the button.
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(const TBitmap* Value) { FGlyph->Assign(Value); }
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int Margin() const { return FMargin; }
    void SetMargin(int Value);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int Value);
    // Whether the class library's drawing cuts the caption short at the button's present size
    // (a host's painter may cut it elsewhere).
    bool CaptionElided() const;
    // The caption as a reader sees it: without the ampersand that marks its key.
    String ReadableCaption() const;
    // A key that clicks the button from anywhere in its window while the button is enabled and
    // showing, as the ampersand of its caption does: a speed button never takes the focus, so
    // keys are the keyboard's way to it. It never moves Down; what the click does may.
    // Set from code only, never stored with a layout; scNone for none.
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    // What the button's keys do: a click while the button is enabled and showing. For a holder
    // that gives the button's keys to windows beyond the button's own; safe to call from Qt.
    void KeyClick();

    void Click() override;
    void CMMouseEnter(TControl* Source) override;
    void CMMouseLeave(TControl* Source) override;

    // The state machine: bsDown while held pushed in, bsExclusive while down.
    TButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }
    bool Dragging() const { return FDragging; }
    TSpeedButtonLook Look() const;

    void SetParent(TWinControl* AParent) override;

protected:
    // Left-button input in client coordinates, fed by the widget.
    void MouseDown(int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp(int X, int Y);
    // What a click of the mouse does once released inside: a button of a group goes down (or
    // up, where the group allows it), then Click. Assistive tools press buttons this way.
    void Push();

    void CMButtonPressed(int GroupIndex, TControl* Sender) override;
    void TextChanged() override;
    void EnabledChanged() override;

private:
    friend class detail::SpeedButtonWidget;     // feeds the mouse input
    friend class detail::SpeedButtonAccessible; // pushes

    bool Inside(int X, int Y) const { return X >= 0 && X < Width() && Y >= 0 && Y < Height(); }
    void SetState(TButtonState Value);
    // Tells assistive tools of a change of the pressed or the checked (down) state.
    void AnnounceState();
    void UpdateExclusive();
    void UpdateAccelerator();

    std::unique_ptr<TBitmap> FGlyph;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    bool FDown = false;
    bool FFlat = false;
    bool FTransparent = true;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = -1;
    int FSpacing = 4;
    TShortCut FShortCut = scNone;
    TButtonState FState = bsUp;
    bool FMouseInControl = false;
    bool FDragging = false;
    bool FAnnouncedPressed = false;
    bool FAnnouncedDown = false;
};

namespace detail {
// Buttons.cpp registers TSpeedButton.
extern const TRegistrationsLink ButtonsRegistrations;
[[gnu::used]] static const TRegistrationsLink* const ButtonsRegistrationsLinked =
    &ButtonsRegistrations;
} // namespace detail

} // namespace rizeriveva
