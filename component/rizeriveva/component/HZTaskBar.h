#pragma once

// A panel along the bottom edge of a window with one push button per registered window, laid
// out in one row from the left, the active window's button pressed.
//
// Its buttons never take the keyboard focus; the keyboard reaches the first nine by Alt+1 to
// Alt+9, in slot order, as tab bars number their tabs (the MDI keys reach the others). The key
// clicks the button and leaves Down alone: the bar learns which window is active only from the
// window's own activation (a program calls PressButton from it), so a window that does not
// become active, refused by the window system or ended by its handlers, leaves no button
// pressed that says otherwise.

#include <rizeriveva/component/HZTaskButton.h>
#include <rizeriveva/graphics/ImgList.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <array>
#include <cstdint>
#include <functional>

namespace rizeriveva {

class RIZErivEva : public TPanel {
public:
    static constexpr int MaxButtons = 256;
    // From this button on, adding one warns that the bar is running out of room.
    static constexpr int FirstCrowdedButton = 255;
    // Slots 0 to NumberedButtons - 1 have the keys Alt+1 up to Alt+NumberedButtons.
    static constexpr int NumberedButtons = 9;

    explicit RIZErivEva(TComponent* AOwner);

    // Every call adds a button, also for a window that has one. A null window is ignored.
    // With all slots in use the warning is shown and the button refused.
    void AddButton(TCustomForm* AForm, const String& ACaption, std::int32_t AImageIndex);
    // Frees every button of the window; the others keep their places until the next
    // arrangement.
    void RemoveButton(TCustomForm* AForm);
    // Shows the window's buttons pressed; the group raises the one pressed before. Called when
    // a window really became active: where the windowing system refuses to activate the window
    // of a clicked button, the bar presses again the buttons of the window it was last called
    // for.
    void PressButton(TCustomForm* AForm);

    // For a host that follows its windows' titles and icons as they change (the task bar's Qt
    // face); the class library's own buttons keep what AddButton gave them. Each changes every
    // button of the window, and ignores a window without one. A null picture is left as it is.
    void SetButtonCaption(TCustomForm* AForm, const String& ACaption);
    void SetButtonGlyphs(TCustomForm* AForm, const TBitmap* ARegular, const TBitmap* AHot);
    // Whether the first NumberedButtons slots have their keys; on unless a host program that
    // gives those keys a meaning of its own turns them off. Never stored.
    bool ButtonKeys() const { return FButtonKeys; }
    void SetButtonKeys(bool Value);
    // Whether adding a button from the FirstCrowdedButton-th on shows the warning box; on, as
    // the class library's programs have it. A host that adds buttons where a modal box would
    // surprise its program (the task bar's Qt face, from its event filters) turns it off and
    // warns its own way. Never stored.
    bool CrowdedWarning() const { return FCrowdedWarning; }
    void SetCrowdedWarning(bool Value) { FCrowdedWarning = Value; }

    // Whether a button whose caption is cut short shows the whole caption as its hint (and
    // tells assistive tools of it as its description); off, the bar's ShowHint and Hint rule
    // the buttons as they always did. Stored only when on.
    bool CaptionHints() const { return FCaptionHints; }
    void SetCaptionHints(bool Value);
    // Whether a button's caption is cut short, for a host that draws the buttons itself and
    // cuts captions its own way; empty, the button's own drawing says. Never stored.
    using TCaptionCut = std::function<bool(const THZTaskButton&)>;
    void SetCaptionCut(TCaptionCut Value);

    void ArrangeButtons();
    void FitButtonHeights();

    bool FlatButtons() const { return FFlatButtons; }
    void SetFlatButtons(bool Value);
    TImageList* Images() const { return FImages; }
    TImageList* HotImages() const { return FHotImages; }
    // Index 0 sets HotImages, any other Images; both pictures of every button are fetched again.
    void SetImageList(int Index, TImageList* Value);
    void SetImages(TImageList* Value) { SetImageList(1, Value); }
    void SetHotImages(TImageList* Value) { SetImageList(0, Value); }
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int Value);
    bool UseHotGlyphs() const { return FUseHotGlyphs; }
    void SetUseHotGlyphs(bool Value);

    // The slots in use, oldest first, counted from 0; another index throws std::out_of_range.
    int ButtonCount() const { return FButtonCount; }
    THZTaskButton* Buttons(int Index) const;
    std::int32_t ImageIndexes(int Index) const;

protected:
    void Resize() override;
    // Assistive tools see the bar as a tool bar named for what it holds, whose children are the
    // task buttons in slot order, so that a screen reader lists the open windows as the bar
    // shows them.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::ToolBar; }
    String AccessibleName() const override { return "Windows"; }
    int AccessibleChildCount() const override { return ButtonCount(); }
    TControl* AccessibleChild(int Index) const override;
    // Drops the buttons of a window and the image lists that are destroyed behind our back.
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void CheckSlot(int Index) const;
    void FetchPictures(std::int32_t ImageIndex, TBitmap& Regular, TBitmap& Hot) const;
    bool Holds(const TComponent* AComponent) const;
    // Frees the window's buttons and closes up the table behind them.
    void DropButtonsOf(const TComponent* AWindow);
    // A button freed by someone else leaves its slot.
    void ForgetButton(const TComponent* AButton);
    // Gives every button the key of its slot, after the slots changed.
    void NumberButtons();
    // Gives each button the hint its caption asks for now.
    void ShowCaptionHints();
    void ShowCaptionHint(THZTaskButton& Button) const;
    // The window of Clicked was not activated: the clicked button rises, as the group raises
    // it, for the window that was last really active, where that one still has a button. With
    // none, the clicked button stays down: the bar never shows all its buttons up.
    void ActivationRefused(const THZTaskButton& Clicked);

    std::int32_t FButtonCount = 0;
    std::int32_t FNextLeft = 0;
    std::array<THZTaskButton*, MaxButtons> FButtons{};
    std::array<std::int32_t, MaxButtons> FImageIndexes{};
    bool FFlatButtons = false;
    TImageList* FImages = nullptr;
    TImageList* FHotImages = nullptr;
    TCustomForm* FLastActivated = nullptr; // the last window PressButton pressed buttons for
    bool FUseHotGlyphs = false;
    bool FButtonKeys = true;
    bool FCrowdedWarning = true;
    bool FCaptionHints = false;
    TCaptionCut FCaptionCut;
    std::int32_t FButtonWidth = 0;
};

} // namespace rizeriveva
