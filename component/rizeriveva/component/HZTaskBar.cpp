#include <rizeriveva/component/HZTaskBar.h>

#include <rizeriveva/app/Dialogs.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/registry/Registry.h>

#include <stdexcept>
#include <utility>

namespace rizeriveva {

RIZErivEva::RIZErivEva(TComponent* AOwner) : TPanel(AOwner) {
    FButtonCount = 0;
    FNextLeft = 0;
    SetButtonWidth(200);
    FUseHotGlyphs = true;
    SetAlign(alBottom);
    // One blank rather than empty: a caption that differs from the name never follows it.
    SetCaption(" ");
    SetHeight(25);
    FFlatButtons = true;
}

void RIZErivEva::CheckSlot(int Index) const {
    if (Index < 0 || Index >= FButtonCount)
        throw std::out_of_range("Task bar slot index out of range");
}

TControl* RIZErivEva::AccessibleChild(int Index) const {
    return Index >= 0 && Index < FButtonCount ? FButtons[Index] : nullptr;
}

THZTaskButton* RIZErivEva::Buttons(int Index) const {
    CheckSlot(Index);
    return FButtons[Index];
}

std::int32_t RIZErivEva::ImageIndexes(int Index) const {
    CheckSlot(Index);
    return FImageIndexes[Index];
}

void RIZErivEva::FetchPictures(std::int32_t ImageIndex, TBitmap& Regular, TBitmap& Hot) const {
    if (FImages)
        FImages->GetBitmap(ImageIndex, &Regular);
    if (FHotImages)
        FHotImages->GetBitmap(ImageIndex, &Hot);
}

void RIZErivEva::AddButton(TCustomForm* AForm, const String& ACaption, std::int32_t AImageIndex) {
    if (!AForm)
        return;
    TBitmap Regular;
    TBitmap Hot;
    if (FCrowdedWarning && FButtonCount >= FirstCrowdedButton - 1) {
        // The box runs a message loop in which the window or the bar itself may be freed.
        TComponentWatch Self(this);
        TComponentWatch Window(AForm);
        ShowMessage("Too many windows to display taskbar button");
        if (Self.Gone() || Window.Gone())
            return;
    }
    if (FButtonCount >= MaxButtons)
        return;
    FetchPictures(AImageIndex, Regular, Hot);
    THZTaskButton* Button = THZTaskButton::CreateTaskButton(
        this, AForm, FNextLeft, ACaption, &Regular, &Hot, FFlatButtons, FUseHotGlyphs);
    Button->FOnActivationRefused = [this](TObject* Sender) {
        ActivationRefused(*static_cast<THZTaskButton*>(Sender));
    };
    Button->FOnHintWanted = [this](TObject* Sender) {
        ShowCaptionHint(*static_cast<THZTaskButton*>(Sender));
    };
    // Counted only once it exists, so that every arrangement sees live buttons.
    FButtons[FButtonCount] = Button;
    FImageIndexes[FButtonCount] = AImageIndex;
    ++FButtonCount;
    AForm->FreeNotification(this);
    Button->SetParent(this);
    NumberButtons();
    const TChildGeometryBatch Batch(*this);
    ArrangeButtons();
    Button->SetHeight(Height());
}

void RIZErivEva::RemoveButton(TCustomForm* AForm) {
    // The link that AddButton made stays: the platform keeps one link for both directions, so
    // cutting it could cut a link that the window made for itself.
    DropButtonsOf(AForm);
}

void RIZErivEva::DropButtonsOf(const TComponent* AWindow) {
    std::array<THZTaskButton*, MaxButtons> Dropped;
    int DroppedCount = 0;
    int Kept = 0;
    for (int K = 0; K < FButtonCount; ++K) {
        if (FButtons[K]->Form() == AWindow) {
            Dropped[DroppedCount++] = FButtons[K];
        } else {
            FButtons[Kept] = FButtons[K];
            FImageIndexes[Kept] = FImageIndexes[K];
            ++Kept;
        }
    }
    if (FLastActivated == AWindow)
        FLastActivated = nullptr;
    if (DroppedCount == 0)
        return;
    for (int K = Kept; K < FButtonCount; ++K)
        FButtons[K] = nullptr;
    FButtonCount = Kept;
    // Out of the table before they go, so that nothing reached while they go sees them.
    for (int K = 0; K < DroppedCount; ++K)
        delete Dropped[K];
    NumberButtons();
}

void RIZErivEva::ForgetButton(const TComponent* AButton) {
    for (int K = 0; K < FButtonCount; ++K) {
        if (FButtons[K] != AButton)
            continue;
        for (int Next = K + 1; Next < FButtonCount; ++Next) {
            FButtons[Next - 1] = FButtons[Next];
            FImageIndexes[Next - 1] = FImageIndexes[Next];
        }
        FButtons[--FButtonCount] = nullptr;
        NumberButtons();
        return;
    }
}

void RIZErivEva::NumberButtons() {
    for (int K = 0; K < FButtonCount; ++K)
        FButtons[K]->SetShortCut(FButtonKeys && K < NumberedButtons ? ShortCut('1' + K, ssAlt)
                                                                    : scNone);
}

void RIZErivEva::SetButtonKeys(bool Value) {
    FButtonKeys = Value;
    NumberButtons();
}

void RIZErivEva::SetButtonCaption(TCustomForm* AForm, const String& ACaption) {
    for (int K = 0; K < FButtonCount; ++K)
        if (FButtons[K]->Form() == AForm) {
            FButtons[K]->SetCaption(ACaption);
            ShowCaptionHint(*FButtons[K]);
        }
}

void RIZErivEva::SetButtonGlyphs(TCustomForm* AForm, const TBitmap* ARegular, const TBitmap* AHot) {
    for (int K = 0; K < FButtonCount; ++K)
        if (FButtons[K]->Form() == AForm) {
            FButtons[K]->SetGlyphs(ARegular, AHot);
            ShowCaptionHint(*FButtons[K]);
        }
}

void RIZErivEva::SetCaptionHints(bool Value) {
    FCaptionHints = Value;
    ShowCaptionHints();
}

void RIZErivEva::SetCaptionCut(TCaptionCut Value) {
    FCaptionCut = std::move(Value);
    ShowCaptionHints();
}

void RIZErivEva::ShowCaptionHints() {
    for (int K = 0; K < FButtonCount; ++K)
        ShowCaptionHint(*FButtons[K]);
}

void RIZErivEva::ShowCaptionHint(THZTaskButton& Button) const {
    // Measuring every caption costs: with the hints off, only a button that still shows one
    // needs a look.
    if (!FCaptionHints && !Button.ShowsCaptionHint())
        return;
    const bool Cut = FCaptionCut ? FCaptionCut(Button) : Button.CaptionElided();
    Button.ShowCaptionHint(FCaptionHints && Cut);
}

void RIZErivEva::PressButton(TCustomForm* AForm) {
    for (int K = 0; K < FButtonCount; ++K)
        if (FButtons[K]->Form() == AForm) {
            FButtons[K]->SetDown(true);
            FLastActivated = AForm;
        }
}

void RIZErivEva::ActivationRefused(const THZTaskButton& Clicked) {
    if (FLastActivated && FLastActivated != Clicked.Form())
        PressButton(FLastActivated);
}

void RIZErivEva::ArrangeButtons() {
    // Every button gets its width and then its left edge; Qt hears of both at once.
    const TChildGeometryBatch Batch(*this);
    FNextLeft = 0;
    std::int32_t W = FButtonWidth;
    if (FButtonCount > 0 && std::int64_t{W} * FButtonCount > Width())
        W = Width() / FButtonCount;
    for (int K = 0; K < FButtonCount; ++K) {
        FButtons[K]->SetWidth(W);
        FButtons[K]->SetLeft(FNextLeft);
        FNextLeft = static_cast<std::int32_t>(std::int64_t{FNextLeft} + W);
    }
    ShowCaptionHints();
}

void RIZErivEva::FitButtonHeights() {
    for (int K = 0; K < FButtonCount; ++K)
        FButtons[K]->SetHeight(Height());
}

void RIZErivEva::Resize() {
    {
        const TChildGeometryBatch Batch(*this);
        ArrangeButtons();
        FitButtonHeights();
    }
    TPanel::Resize();
}

void RIZErivEva::SetFlatButtons(bool Value) {
    FFlatButtons = Value;
    for (int K = 0; K < FButtonCount; ++K)
        FButtons[K]->SetFlat(Value);
}

void RIZErivEva::SetUseHotGlyphs(bool Value) {
    FUseHotGlyphs = Value;
    for (int K = 0; K < FButtonCount; ++K)
        FButtons[K]->SetUseHotGlyph(Value);
}

void RIZErivEva::SetButtonWidth(int Value) {
    FButtonWidth = Value;
    ArrangeButtons();
}

void RIZErivEva::SetImageList(int Index, TImageList* Value) {
    (Index == 0 ? FHotImages : FImages) = Value;
    if (Value)
        Value->FreeNotification(this);

    // One pair of bitmaps serves every button in turn.
    TBitmap Regular;
    TBitmap Hot;
    for (int K = 0; K < FButtonCount; ++K) {
        FetchPictures(FImageIndexes[K], Regular, Hot);
        FButtons[K]->SetGlyphs(&Regular, &Hot);
    }
    ShowCaptionHints();
}

bool RIZErivEva::Holds(const TComponent* AComponent) const {
    if (AComponent == FImages || AComponent == FHotImages || AComponent == FLastActivated)
        return true;
    for (int K = 0; K < FButtonCount; ++K)
        if (FButtons[K]->Form() == AComponent)
            return true;
    return false;
}

void RIZErivEva::Notification(TComponent* AComponent, TOperation Operation) {
    TPanel::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove || !AComponent || IsDestroying())
        return;
    // We also hear of whatever our owner owns, and of components that merely leave their
    // owner; for those the base has just cut the link that tells us of their end.
    if (!AComponent->IsDestroying()) {
        if (Holds(AComponent))
            AComponent->FreeNotification(this);
        return;
    }
    if (AComponent == FImages)
        FImages = nullptr;
    if (AComponent == FHotImages)
        FHotImages = nullptr;
    ForgetButton(AComponent);
    DropButtonsOf(AComponent);
}

// A stored layout records the first five, which declare no default, and the others where a
// program turned them on.
static const auto Registered =
    RegisterComponentClass<RIZErivEva, TPanel>("RIZErivEva")
        .Property("FlatButtons", &RIZErivEva::FlatButtons, &RIZErivEva::SetFlatButtons)
        .Property("Images", &RIZErivEva::Images, &RIZErivEva::SetImages)
        .Property("HotImages", &RIZErivEva::HotImages, &RIZErivEva::SetHotImages)
        .Property("ButtonWidth", &RIZErivEva::ButtonWidth, &RIZErivEva::SetButtonWidth)
        .Property("UseHotGlyphs", &RIZErivEva::UseHotGlyphs, &RIZErivEva::SetUseHotGlyphs)
        .Property("CaptionHints", &RIZErivEva::CaptionHints, &RIZErivEva::SetCaptionHints)
        .Default(false);

} // namespace rizeriveva
