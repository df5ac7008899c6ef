// Above the helpers in controls/detail: it installs in them what they call on a control.

#include <rizeriveva/controls/Controls.h>

#include <rizeriveva/controls/detail/ApplicationLook.h>
#include <rizeriveva/controls/detail/ContextPopupRequests.h>
#include <rizeriveva/controls/detail/ControlAccessible.h>
#include <rizeriveva/controls/detail/MouseTracking.h>
#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/core/detail/EraseLast.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/registry/Registry.h>

#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace rizeriveva {

// --- TControl --------------------------------------------------------------------------------

// The accessibility hooks are the class's to call; the bridge below it asks through these.
struct TControl::TAccessibleAnswers final : detail::AccessibleHooks {
    QWidget* Widget(const TControl& Control) const override { return Control.FWidget.get(); }
    TAccessibleRole Role(const TControl& Control) const override {
        return Control.AccessibleRole();
    }
    String Name(const TControl& Control) const override { return Control.AccessibleName(); }
    int ChildCount(const TControl& Control) const override {
        return Control.AccessibleChildCount();
    }
    TControl* Child(const TControl& Control, int Index) const override {
        return Control.AccessibleChild(Index);
    }
};

void TControl::InstallHelpers() {
    // Each is installed with the first control; later calls change nothing.
    detail::MouseTracking::Install([](TControl& Control) { Control.CMMouseEnter(&Control); },
                                   [](TControl& Control) { Control.CMMouseLeave(&Control); });
    // Every control hears when the application's palette or font changes.
    detail::ApplicationLook::Install([] {
        detail::ForEachControl([](TControl& Control) { Control.ApplicationLookChanged(); });
    });
    static const TAccessibleAnswers Answers;
    detail::InstallAccessibleFactory(Answers);
    // A request is the control's whose own widget it reached; one that reached a widget inside
    // a control (a memo's text area) keeps that widget's own answer, and what that widget
    // leaves unanswered reaches the control's widget next.
    detail::ContextPopupRequests::Install(
        [](QWidget& Receiver, const QPoint* At, QPoint GlobalPos) {
            TControl* Control = detail::ControlOf(&Receiver);
            if (!Control || Control->FWidget.get() != &Receiver)
                return false;
            return Control->DoContextPopup(At ? TPoint{At->x(), At->y()} : TPoint{-1, -1},
                                           TPoint{GlobalPos.x(), GlobalPos.y()});
        });
}

TControl::TControl(TComponent* AOwner, std::unique_ptr<QWidget> Widget)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()), FWidget(std::move(Widget)) {
    InstallHelpers();
    detail::RegisterOwnWidget(FWidget.get(), this);
    FWidget->hide();
    ApplyFont();
    FFont->OnChange = [this](TObject*) {
        if (!FAdoptingParentFont)
            FParentFont = false;
        FontChanged();
        PassToChildren(kParentFont);
    };
}

TControl::~TControl() {
    Destroying();
    detail::MouseTracking::ControlGone(this);
    detail::ForgetAccessible(this);
    if (FParent)
        FParent->RemoveControl(this);
    DestroyWidget();
}

void TControl::SetPopupMenu(TContextMenu* Value) {
    if (Value == FPopupMenu)
        return;
    // The old menu's link stays: the platform keeps one link for both directions, which another
    // reference between the two may share, and Notification tells a stale one by identity.
    FPopupMenu = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent && AComponent == FPopupMenu &&
        AComponent->IsDestroying())
        FPopupMenu = nullptr;
}

bool TControl::DoContextPopup(TPoint MousePos, TPoint ScreenPos) {
    bool Handled = false;
    if (!CallHandler(OnContextPopup, this, MousePos, Handled))
        return true;
    if (Handled)
        return true;
    if (!FPopupMenu)
        return false;
    FPopupMenu->Popup(ScreenPos.X, ScreenPos.Y);
    return true;
}

void TControl::DestroyWidget() {
    detail::UnregisterWidget(FWidget.get());
    FWidget.reset(); // Qt repaints the place where it stood
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    PushWidgetGeometry();
    if (FAlign != alNone)
        RequestAlign();
    else if (FParent)
        FParent->UnalignedControlChanged();
}

void TControl::UpdateWidgetGeometry() {
    FWidget->setGeometry(detail::WidgetGeometry(FLeft, FTop, FWidth, FHeight));
}

void TControl::PushWidgetGeometry() {
    if (!FParent || FParent->FGeometryBatches == 0) {
        UpdateWidgetGeometry();
        return;
    }
    if (!FGeometryPending) {
        FGeometryPending = true;
        FParent->FGeometryPending.push_back(this);
    }
}

void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent)
        return;
    if (AParent && FHostWidget)
        throw std::logic_error("A control placed in a widget of its own cannot take a parent");
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::RequestAlign() {
    if (FParent)
        FParent->RealignFor(this);
}

void TControl::SetAlign(TAlign Value) {
    if (Value == FAlign)
        return;
    FAlign = Value;
    RequestAlign();
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    if (FParent || FHostWidget)
        FWidget->setVisible(Value);
    if (FAlign != alNone)
        RequestAlign();
    else if (FParent)
        FParent->UnalignedControlChanged();
}

bool TControl::Showing() const {
    if (FHostWidget)
        return FVisible && FHostWidget->isVisible();
    return FVisible && FParent && FParent->Showing();
}

void TControl::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    FWidget->setEnabled(Value);
    EnabledChanged();
}

void TControl::EnabledChanged() {
    Invalidate();
}

void TControl::SetCaption(const String& Value) {
    if (Value == FCaption)
        return;
    FCaption = Value;
    TextChanged();
}

void TControl::TextChanged() {
    Invalidate();
}

void TControl::SetName(const String& NewName) {
    const bool CaptionFollows =
        !IsLoading() && Caption() == Name() && !(Owner() && Owner()->IsLoading());
    TComponent::SetName(NewName);
    if (CaptionFollows)
        SetCaption(NewName);
}

// --- what a control takes from its parent ---------------------------------------------------

// Font, Color and ShowHint each follow the parent's while their Parent... flag is on; setting
// the property itself turns the flag off. Take stores the parent's value without touching the
// flag, along the path that any change of the property takes (which passes it on to the
// children), and does nothing when the value is the parent's already.
struct TControl::TParentLink {
    bool TControl::*Follows;
    void (*Take)(TControl& Control, const TControl& Parent);
};

const TControl::TParentLink TControl::kParentFont{&TControl::FParentFont,
                                                  [](TControl& Control, const TControl& Parent) {
                                                      Control.FAdoptingParentFont = true;
                                                      Control.FFont->Assign(*Parent.FFont);
                                                      Control.FAdoptingParentFont = false;
                                                  }};
const TControl::TParentLink TControl::kParentColor{&TControl::FParentColor,
                                                   [](TControl& Control, const TControl& Parent) {
                                                       Control.StoreColor(Parent.FColor);
                                                   }};
const TControl::TParentLink TControl::kParentShowHint{
    &TControl::FParentShowHint, [](TControl& Control, const TControl& Parent) {
        Control.StoreShowHint(Parent.FShowHint);
    }};

void TControl::SetFollowsParent(const TParentLink& Link, bool Value) {
    if (Value == this->*Link.Follows)
        return;
    this->*Link.Follows = Value;
    TakeFromParent(Link);
}

void TControl::TakeFromParent(const TParentLink& Link) {
    if (this->*Link.Follows && FParent)
        Link.Take(*this, *FParent);
}

void TControl::TakeAllFromParent() {
    for (const TParentLink* Link : {&kParentFont, &kParentColor, &kParentShowHint})
        TakeFromParent(*Link);
}

void TControl::PassToChildren(const TParentLink& Link) {
    if (auto* Self = dynamic_cast<TWinControl*>(this))
        for (TControl* Child : Self->FControls)
            Child->TakeFromParent(Link);
}

void TControl::SetParentFont(bool Value) {
    SetFollowsParent(kParentFont, Value);
}

void TControl::SetColor(TColor Value) {
    FParentColor = false;
    StoreColor(Value);
}

void TControl::SetParentColor(bool Value) {
    SetFollowsParent(kParentColor, Value);
}

void TControl::StoreColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    ColorChanged();
    PassToChildren(kParentColor);
}

void TControl::SetShowHint(bool Value) {
    FParentShowHint = false;
    StoreShowHint(Value);
}

void TControl::SetParentShowHint(bool Value) {
    SetFollowsParent(kParentShowHint, Value);
}

void TControl::StoreShowHint(bool Value) {
    if (Value == FShowHint)
        return;
    FShowHint = Value;
    ApplyHint();
}

// --- what the widget shows of colours and font -----------------------------------------------

void TControl::FontChanged() {
    ApplyFont();
    ApplyColors(); // the font's colour
    Invalidate();
}

void TControl::ColorChanged() {
    ApplyColors();
    Invalidate();
}

void TControl::ApplicationLookChanged() {
    // As after a change of the font: a control that measures itself by it does so anew.
    FontChanged();
}

void TControl::SetColorRoles(TColorRoles Value) {
    FColorRoles = Value;
    ApplyColors();
}

void TControl::ApplyFont() {
    // Only a real change: a new font makes a text widget lay its text out again.
    const QFont Font = detail::ToQFont(*FFont);
    if (FWidget->font() != Font || !FWidget->testAttribute(Qt::WA_SetFont))
        FWidget->setFont(Font);
}

QWidget* TControl::FaceWidget() const {
    return FWidget.get();
}

void TControl::ApplyColors() {
    if (FColorRoles == TColorRoles::Painted)
        return;
    const bool Field = FColorRoles == TColorRoles::TextField;
    const QPalette::ColorRole TextRole = FColorRoles == TColorRoles::Window ? QPalette::NoRole
                                         : Field                            ? QPalette::Text
                                                                            : QPalette::WindowText;
    QWidget* Face = FaceWidget();
    const detail::TShownColors Shown =
        detail::ShownColors(FColor, Field ? QPalette::Base : QPalette::Window,
                            Face->autoFillBackground(), FFont->Color(), TextRole);
    Face->setBackgroundRole(Shown.Background);
    // Without roles of its own a widget shares its parent's palette, as does every widget inside
    // it; an own palette gives each of them a resolved copy. An empty one hands them back.
    if (Shown.Palette.resolveMask() != 0 || FWidget->testAttribute(Qt::WA_SetPalette))
        FWidget->setPalette(Shown.Palette);
}

void TControl::SetHint(const String& Value) {
    if (Value == FHint)
        return;
    FHint = Value;
    ApplyHint();
}

void TControl::ApplyHint() {
    FWidget->setToolTip(FShowHint ? QString::fromStdString(FHint) : QString());
    PassToChildren(kParentShowHint);
}

void TControl::Click() {
    CallHandler(OnClick, this);
}

void TControl::Invalidate() {
    FWidget->update();
}

void TControl::Repaint() {
    FWidget->repaint();
}

void TControl::BringToFront() {
    FWidget->raise();
    if (FParent) {
        detail::EraseLast(FParent->FControls, this);
        FParent->FControls.push_back(this);
    }
}

void TControl::NotifyParentButtonPressed(int GroupIndex) {
    if (FParent)
        FParent->NotifyButtonPressed(GroupIndex, this);
}

bool TControl::ParentHasSizeableBorder() const {
    return FParent && FParent->HasSizeableBorder();
}

void TControl::CMMouseEnter(TControl* Source) {
    if (FParent)
        FParent->CMMouseEnter(Source);
}

void TControl::CMMouseLeave(TControl* Source) {
    if (FParent)
        FParent->CMMouseLeave(Source);
}

void TControl::Resize() {
    CallHandler(OnResize, this);
}

void TControl::Loaded() {
    TakeAllFromParent();
}

// --- TWinControl -----------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner, std::unique_ptr<QWidget> Widget)
    : TControl(AOwner, std::move(Widget)) {
}

TWinControl::~TWinControl() {
    Destroying();
    DestroyControls();
    FHandleAllocated = false;
}

void TWinControl::DestroyControls() {
    // Children go the last first; each one's destructor takes it out of FControls.
    while (!FControls.empty())
        delete FControls.back();
}

void TWinControl::InsertControl(TControl* AControl) {
    FControls.push_back(AControl);
    AControl->FParent = this;
    QWidget* Widget = AControl->Widget();
    Widget->setParent(ClientWidget());
    if (auto* Windowed = dynamic_cast<TWinControl*>(AControl)) {
        // The chain before it stands; a newcomer only joins its end, so that filling a
        // control with thousands of others stays linear.
        if (!FTabList.empty())
            QWidget::setTabOrder(FTabList.back()->Widget(), Windowed->Widget());
        FTabList.push_back(Windowed);
    }
    AControl->UpdateWidgetGeometry();
    Widget->setVisible(AControl->Visible());
    if (!AControl->IsLoading())
        AControl->TakeAllFromParent();
    if (auto* Windowed = dynamic_cast<TWinControl*>(AControl);
        Windowed && FHandleAllocated && !Windowed->IsLoading())
        Windowed->HandleNeeded();
    if (AControl->Align() != alNone)
        RealignFor(AControl);
    else
        UnalignedControlChanged();
}

void TWinControl::RemoveControl(TControl* AControl) {
    detail::EraseLast(FControls, AControl);
    if (AControl->FGeometryPending) {
        // A new parent puts its bounds on its widget as it takes it in.
        std::erase(FGeometryPending, AControl);
        AControl->FGeometryPending = false;
    }
    if (auto* Windowed = dynamic_cast<TWinControl*>(AControl)) {
        detail::EraseLast(FTabList, Windowed);
        Windowed->DestroyHandle();
    }
    AControl->FParent = nullptr;
    if (!AControl->IsDestroying()) {
        AControl->Widget()->hide();
        AControl->Widget()->setParent(nullptr);
    }
    if (IsDestroying())
        return;
    if (AControl->Align() != alNone)
        Realign();
    else
        UnalignedControlChanged();
}

TWinControl::TChildGeometryBatch::TChildGeometryBatch(TWinControl& Parent)
    : FParent(Parent), FWatch(&Parent) {
    ++FParent.FGeometryBatches;
}

TWinControl::TChildGeometryBatch::~TChildGeometryBatch() {
    if (FWatch.Gone() || --FParent.FGeometryBatches > 0)
        return;
    // One child at a time from the parent's own list: what a push reaches (a handler behind a
    // widget's resize) may free a waiting child, which leaves the list as it goes, free the
    // parent, or run a batch of its own that pushes what is left. Reversed once, so that each
    // child is taken from the back.
    std::vector<TControl*>& Pending = FParent.FGeometryPending;
    // When most of the children move, one repaint of the whole parent costs less than marking
    // each child and the place it left, which is what Qt does for every move it is told of.
    QWidget* Client = FParent.ClientWidget();
    const bool RepaintOnce = Pending.size() > 1 && Pending.size() * 2 > FParent.FControls.size() &&
                             Client->isVisible() && Client->updatesEnabled();
    if (RepaintOnce)
        Client->setUpdatesEnabled(false);
    std::reverse(Pending.begin(), Pending.end());
    while (!FWatch.Gone() && !Pending.empty()) {
        TControl* Child = Pending.back();
        Pending.pop_back();
        Child->FGeometryPending = false;
        Child->UpdateWidgetGeometry();
    }
    if (RepaintOnce && !FWatch.Gone())
        Client->setUpdatesEnabled(true);
}

void TWinControl::HandleNeeded() {
    if (!FHandleAllocated)
        CreateHandle();
}

void TWinControl::CreateHandle() {
    FHandleAllocated = true;
    for (TControl* Child : FControls)
        if (auto* Windowed = dynamic_cast<TWinControl*>(Child); Windowed && !Windowed->IsLoading())
            Windowed->HandleNeeded();
}

void TWinControl::DestroyHandle() {
    FHandleAllocated = false;
    for (TControl* Child : FControls)
        if (auto* Windowed = dynamic_cast<TWinControl*>(Child))
            Windowed->DestroyHandle();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool Resized = AWidth != Width() || AHeight != Height();
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!Resized)
        return;
    Realign();
    if (FHandleAllocated && !IsLoading() && !IsDestroying())
        Resize();
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // The tab orders a layout gave the children are in place by now (SetTabOrder).
    UpdateTabChain();
    if (Parent() && Parent()->HandleAllocated())
        HandleNeeded();
    Realign();
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    const auto& List = Parent()->FTabList;
    return static_cast<int>(std::find(List.begin(), List.end(), this) - List.begin());
}

void TWinControl::SetTabOrder(int Value) {
    if (!Parent())
        return;
    auto& List = Parent()->FTabList;
    detail::EraseLast(List, this);
    const auto Index =
        std::clamp<std::ptrdiff_t>(Value, 0, static_cast<std::ptrdiff_t>(List.size()));
    List.insert(List.begin() + Index, this);
    // A layout sets every child's order while its parent loads: the parent's Loaded chains
    // them all at once.
    if (!Parent()->IsLoading())
        Parent()->UpdateTabChain();
}

void TWinControl::UpdateTabChain() {
    for (size_t I = 1; I < FTabList.size(); ++I)
        QWidget::setTabOrder(FTabList[I - 1]->Widget(), FTabList[I]->Widget());
}

void TWinControl::SetTabStop(bool Value) {
    FTabStop = Value;
    QWidget* W = Widget();
    if (W->focusPolicy() == Qt::NoFocus)
        return;
    const int Policy =
        Value ? (W->focusPolicy() | Qt::TabFocus) : (W->focusPolicy() & ~Qt::TabFocus);
    W->setFocusPolicy(static_cast<Qt::FocusPolicy>(Policy));
}

bool TWinControl::Focused() const {
    return Widget()->hasFocus();
}

bool TWinControl::CanFocus() const {
    return Showing() && Enabled() && Widget()->focusPolicy() != Qt::NoFocus;
}

void TWinControl::SetFocus() {
    Widget()->setFocus(Qt::OtherFocusReason);
}

void TWinControl::EnableAlign() {
    if (FAlignDisabled > 0 && --FAlignDisabled == 0)
        Realign();
}

void TWinControl::Realign() {
    RealignFor(nullptr);
}

void TWinControl::RealignFor(TControl* Changed) {
    if (FAlignDisabled || FAligning || IsLoading() || IsDestroying())
        return;
    FAligning = true;
    FAlignChanged = Changed;
    AlignControls(AdjustClientRect());
    FAlignChanged = nullptr;
    FAligning = false;
}

TRect TWinControl::AdjustClientRect() const {
    return {0, 0, ClientWidth(), ClientHeight()};
}

TRect TWinControl::AlignControls(TRect Rect) {
    auto Aligned = [this](TAlign Align) {
        std::vector<TControl*> List;
        for (TControl* Child : FControls)
            if (Child->Visible() && Child->Align() == Align)
                List.push_back(Child);
        return List;
    };
    auto Span = [](int Value) {
        return std::max(0, Value);
    };
    auto Plus = [](int A, int B) {
        return ClampToInt(static_cast<long long>(A) + B);
    };
    auto Minus = [](int A, int B) {
        return ClampToInt(static_cast<long long>(A) - B);
    };
    // Orders controls by where they stand, measured from the edge they are aligned to; a tie
    // goes to the control that asked for this alignment, which was put there on purpose.
    auto SortFromEdge = [this](std::vector<TControl*>& List, auto DistanceFromEdge) {
        std::stable_sort(List.begin(), List.end(), [&](TControl* A, TControl* B) {
            if (DistanceFromEdge(A) != DistanceFromEdge(B))
                return DistanceFromEdge(A) < DistanceFromEdge(B);
            return A == FAlignChanged && B != FAlignChanged;
        });
    };

    // A control placed anew may be resized, and its resize handler may destroy it; one that went
    // takes no room.
    auto Place = [](TControl* C, int ALeft, int ATop, int AWidth, int AHeight) {
        TComponentWatch Placed(C);
        C->SetBounds(ALeft, ATop, AWidth, AHeight);
        return !Placed.Gone();
    };

    // Each side's controls stacked inwards from its edge, in the order they stand.
    auto Tops = Aligned(alTop);
    SortFromEdge(Tops, [](TControl* C) { return static_cast<long long>(C->Top()); });
    for (TControl* C : Tops)
        if (Place(C, Rect.Left, Rect.Top, Span(Rect.Width()), C->Height()))
            Rect.Top = Plus(Rect.Top, C->Height());
    auto Bottoms = Aligned(alBottom);
    SortFromEdge(Bottoms,
                 [](TControl* C) { return -(static_cast<long long>(C->Top()) + C->Height()); });
    for (TControl* C : Bottoms)
        if (Place(C, Rect.Left, Minus(Rect.Bottom, C->Height()), Span(Rect.Width()), C->Height()))
            Rect.Bottom = Minus(Rect.Bottom, C->Height());
    auto Lefts = Aligned(alLeft);
    SortFromEdge(Lefts, [](TControl* C) { return static_cast<long long>(C->Left()); });
    for (TControl* C : Lefts)
        if (Place(C, Rect.Left, Rect.Top, C->Width(), Span(Rect.Height())))
            Rect.Left = Plus(Rect.Left, C->Width());
    auto Rights = Aligned(alRight);
    SortFromEdge(Rights,
                 [](TControl* C) { return -(static_cast<long long>(C->Left()) + C->Width()); });
    for (TControl* C : Rights)
        if (Place(C, Minus(Rect.Right, C->Width()), Rect.Top, C->Width(), Span(Rect.Height())))
            Rect.Right = Minus(Rect.Right, C->Width());
    for (TControl* C : Aligned(alClient))
        C->SetBounds(Rect.Left, Rect.Top, Span(Rect.Width()), Span(Rect.Height()));
    return Rect;
}

void TWinControl::NotifyButtonPressed(int GroupIndex, TControl* Sender) {
    // Copy: a handler may change the list.
    const std::vector<TControl*> Children = FControls;
    for (TControl* Child : Children)
        Child->CMButtonPressed(GroupIndex, Sender);
}

const TEnumNames<TAlign>& AlignNames() {
    static const TEnumNames<TAlign> Names{{"alNone", alNone},     {"alTop", alTop},
                                          {"alBottom", alBottom}, {"alLeft", alLeft},
                                          {"alRight", alRight},   {"alClient", alClient}};
    return Names;
}

namespace {

// A control with its own font records it; one that follows its parent's does not. A control
// without a parent (a form) has nothing to follow.
bool HasOwnFont(const TControl& Control) {
    return !Control.ParentFont() || !Control.Parent();
}

const auto ControlRegistered =
    RegisterComponentClass<TControl, TComponent>("TControl")
        .Property("Left", &TControl::Left, &TControl::SetLeft)
        .Scaled()
        .Property("Top", &TControl::Top, &TControl::SetTop)
        .Scaled()
        .Property("Width", &TControl::Width, &TControl::SetWidth)
        .Scaled()
        .Property("Height", &TControl::Height, &TControl::SetHeight)
        .Scaled()
        .Property("Align", &TControl::Align, &TControl::SetAlign, AlignNames())
        .Default(alNone)
        .Property("Caption", &TControl::Caption, &TControl::SetCaption)
        .Default(String())
        .Property("Color", &TControl::Color, &TControl::SetColor, ColorNames())
        .Default(clBtnFace)
        .StoredWhen([](const TControl& C) { return !C.ParentColor(); })
        .Property(
            "Font.Charset", [](const TControl& C) { return C.Font()->Charset(); },
            [](TControl& C, int V) { C.Font()->SetCharset(V); }, CharsetNames())
        .StoredWhen(HasOwnFont)
        .Property(
            "Font.Color", [](const TControl& C) { return C.Font()->Color(); },
            [](TControl& C, TColor V) { C.Font()->SetColor(V); }, ColorNames())
        .StoredWhen(HasOwnFont)
        .Property(
            "Font.Height", [](const TControl& C) { return C.Font()->Height(); },
            [](TControl& C, int V) { C.Font()->SetHeight(V); })
        .Scaled()
        .StoredWhen(HasOwnFont)
        .Property(
            "Font.Name", [](const TControl& C) { return C.Font()->Name(); },
            [](TControl& C, const String& V) { C.Font()->SetName(V); })
        .StoredWhen(HasOwnFont)
        .Property(
            "Font.Style", [](const TControl& C) { return C.Font()->Style(); },
            [](TControl& C, TFontStyles V) { C.Font()->SetStyle(V); }, FontStyleNames())
        .StoredWhen(HasOwnFont)
        .Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
        .Default(false)
        .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
        .Default(true)
        .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Default(false)
        .StoredWhen([](const TControl& C) { return !C.ParentShowHint(); })
        .Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Default(true)
        .Property("Hint", &TControl::Hint, &TControl::SetHint)
        .Default(String())
        .Property("Visible", &TControl::Visible, &TControl::SetVisible)
        .Default(true)
        .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
        .Default(true)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnResize", &TControl::OnResize);

const auto GraphicControlRegistered =
    RegisterComponentClass<TGraphicControl, TControl>("TGraphicControl");

const auto WinControlRegistered =
    RegisterComponentClass<TWinControl, TControl>("TWinControl")
        .Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
        .SiblingOrder()
        .StoredWhen([](const TWinControl& C) { return C.Parent() != nullptr; })
        .Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
        .Default(false);

} // namespace

const detail::TRegistrationsLink detail::ControlsRegistrations{};

} // namespace rizeriveva
