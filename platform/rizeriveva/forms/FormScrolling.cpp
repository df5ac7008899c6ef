// A form's automatic scroll bars.
#include <rizeriveva/forms/Forms.h>

#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/forms/detail/FormSurface.h>
#include <rizeriveva/forms/detail/FormWindow.h>

#include <QScrollBar>

#include <algorithm>

namespace rizeriveva {

namespace {

// No widget reaches further than Qt is ever told, so no scroll range needs to.
int ClampedReach(long long Reach) {
    return static_cast<int>(std::clamp<long long>(Reach, 0, detail::kMaxWidgetExtent));
}

} // namespace

void TCustomForm::ScrollBarMoved(bool Horizontal, int Position) {
    ScrollTo(Horizontal ? TPoint{Position, FScrollPosition.Y}
                        : TPoint{FScrollPosition.X, Position});
}

void TCustomForm::SetAutoScroll(bool Value) {
    if (Value == FAutoScroll)
        return;
    FAutoScroll = Value;
    Realign();
}

// Measured as the scroll bars measure: controls aligned to the right, the bottom or the whole
// client area follow its size and never need scrolling.
TPoint TCustomForm::ControlsReach() const {
    long long Right = 0;
    long long Bottom = 0;
    for (int I = 0; I < ControlCount(); ++I) {
        const TControl* Control = Controls(I);
        if (!Control->Visible())
            continue;
        const TAlign Align = Control->Align();
        if (Align == alNone || Align == alLeft)
            Right = std::max(Right, static_cast<long long>(Control->Left()) + Control->Width());
        if (Align == alNone || Align == alTop)
            Bottom = std::max(Bottom, static_cast<long long>(Control->Top()) + Control->Height());
    }
    return {ClampedReach(Right + FScrollPosition.X), ClampedReach(Bottom + FScrollPosition.Y)};
}

detail::FormSurface& TCustomForm::Surface() const {
    return static_cast<detail::FormSurface&>(*Widget());
}

bool TCustomForm::ScrollBarsNeedUpdate() const {
    return (FAutoScroll && !FWindow->ClientArea()) || FScrollBarsShown ||
           FScrollPosition != TPoint{};
}

void TCustomForm::UnalignedControlChanged() {
    if (!IsLoading() && !IsDestroying() && ScrollBarsNeedUpdate())
        Realign();
}

void TCustomForm::UpdateScrollBars() {
    // An MDI parent never scrolls: its client area scrolls the children itself.
    const bool Scrolls = FAutoScroll && !FWindow->ClientArea();
    FScrollRange = Scrolls ? ControlsReach() : TPoint{};
    const int Extent = Surface().ScrollBarExtent();
    TPoint View{std::max(0, ClientWidth()), std::max(0, ClientHeight())};
    // Each bar takes room from the other direction, which may then need its bar too.
    bool Horizontal = FScrollRange.X > View.X;
    if (Horizontal)
        View.Y = std::max(0, View.Y - Extent);
    const bool Vertical = FScrollRange.Y > View.Y;
    if (Vertical) {
        View.X = std::max(0, View.X - Extent);
        if (!Horizontal && FScrollRange.X > View.X) {
            Horizontal = true;
            View.Y = std::max(0, View.Y - Extent);
        }
    }
    FScrollView = View;
    FScrollBarsShown = Horizontal || Vertical;
    Surface().ShowScrollBars(Horizontal, Vertical);
    const TPoint Limit{Horizontal ? FScrollRange.X - View.X : 0,
                       Vertical ? FScrollRange.Y - View.Y : 0};
    for (auto [Orientation, Max, Page] :
         {std::tuple{Qt::Horizontal, Limit.X, View.X}, std::tuple{Qt::Vertical, Limit.Y, View.Y}}) {
        QScrollBar* Bar = Surface().ScrollBar(Orientation);
        if (!Bar || (Bar->maximum() == Max && Bar->pageStep() == std::max(1, Page)))
            continue;
        const QSignalBlocker Quiet(Bar);
        Bar->setRange(0, Max);
        Bar->setPageStep(std::max(1, Page));
    }
    ScrollTo({std::min(FScrollPosition.X, Limit.X), std::min(FScrollPosition.Y, Limit.Y)});
}

TRect TCustomForm::AdjustClientRect() const {
    if (!FScrollBarsShown && FScrollPosition == TPoint{})
        return TWinControl::AdjustClientRect();
    // The aligned controls share the whole scrolled area, not only the part that shows.
    const int Width = std::max(FScrollRange.X, FScrollView.X);
    const int Height = std::max(FScrollRange.Y, FScrollView.Y);
    return {-FScrollPosition.X, -FScrollPosition.Y, Width - FScrollPosition.X,
            Height - FScrollPosition.Y};
}

void TCustomForm::ScrollTo(TPoint Position) {
    const int DeltaX = FScrollPosition.X - Position.X;
    const int DeltaY = FScrollPosition.Y - Position.Y;
    if (DeltaX == 0 && DeltaY == 0)
        return;
    FScrollPosition = Position;
    DisableAlign();
    for (int I = 0; I < ControlCount(); ++I) {
        TControl* Control = Controls(I);
        if (Control->Align() == alNone)
            Control->SetBounds(Control->Left() + DeltaX, Control->Top() + DeltaY, Control->Width(),
                               Control->Height());
    }
    for (auto [Orientation, Value] :
         {std::pair{Qt::Horizontal, Position.X}, std::pair{Qt::Vertical, Position.Y}}) {
        if (QScrollBar* Bar = Surface().ScrollBar(Orientation)) {
            const QSignalBlocker Quiet(Bar);
            Bar->setValue(Value);
        }
    }
    EnableAlign(); // the aligned controls follow the scrolled area
}

} // namespace rizeriveva
