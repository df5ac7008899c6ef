#include <rizeriveva/buttons/Buttons.h>

#include <rizeriveva/buttons/detail/ButtonPainting.h>
#include <rizeriveva/buttons/detail/SpeedButtonAccessible.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/MouseTracking.h>
#include <rizeriveva/controls/detail/WidgetNursery.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/core/detail/QtShortCut.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/registry/Registry.h>

#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <utility>

namespace rizeriveva {

namespace {

using detail::MnemonicFree;

// A caption cut short keeps the spacing to the picture; the ellipsis takes the slack.
Qt::Alignment CaptionAlignment(TButtonLayout Layout) {
    switch (Layout) {
    case blGlyphLeft:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case blGlyphRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignCenter;
    }
}

} // namespace

// The button's widget: it paints what the button's look says and feeds it the mouse.
class detail::SpeedButtonWidget : public QWidget {
public:
    explicit SpeedButtonWidget(TSpeedButton& Button)
        : QWidget(detail::WidgetNursery()), FButton(Button) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover, false);
    }

    void GlyphChanged() {
        FPictures.clear();
        update();
    }

    void SetPainter(detail::ButtonPainter Paint) {
        FHostPainter = std::move(Paint);
        update();
    }

protected:
    void mousePressEvent(QMouseEvent* Event) override {
        const QPoint At = Event->position().toPoint();
        if (Event->button() == Qt::LeftButton)
            detail::Guarded([&] { FButton.MouseDown(At.x(), At.y()); });
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override { mousePressEvent(Event); }
    void mouseMoveEvent(QMouseEvent* Event) override {
        const QPoint At = Event->position().toPoint();
        detail::Guarded([&] { FButton.MouseMove(At.x(), At.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* Event) override {
        const QPoint At = Event->position().toPoint();
        if (Event->button() == Qt::LeftButton)
            detail::Guarded([&] { FButton.MouseUp(At.x(), At.y()); });
    }

    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        if (FHostPainter) {
            detail::Guarded([&] { FHostPainter(*this, Painter); });
            return;
        }
        const TSpeedButtonLook Look = FButton.Look();
        const QColor Face = detail::ToQColor(FButton.Color());
        const QRect Bounds = rect();
        switch (Look.Frame) {
        case TButtonFrame::PushButton:
        case TButtonFrame::PushButtonPressed: {
            QStyleOptionButton Option;
            Option.initFrom(this);
            Option.rect = Bounds;
            Option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
            Option.state |= Look.Frame == TButtonFrame::PushButtonPressed ? QStyle::State_Sunken
                                                                          : QStyle::State_Raised;
            style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &Painter, this);
            break;
        }
        case TButtonFrame::ThinRaised:
        case TButtonFrame::ThinSunken:
            if (Look.FillFace)
                Painter.fillRect(Bounds, Face);
            detail::DrawBevel(Painter, Bounds, palette(), Look.Frame == TButtonFrame::ThinSunken,
                              1);
            break;
        case TButtonFrame::None:
            if (Look.FillFace)
                Painter.fillRect(Bounds, Face);
            break;
        }
        if (Look.Checkerboard) {
            const QRect Inner = Bounds.adjusted(2, 2, -2, -2);
            Painter.fillRect(Inner, Face);
            Painter.fillRect(Inner, QBrush(palette().color(QPalette::Light), Qt::Dense4Pattern));
        }

        const QPixmap Picture = CurrentPicture();
        const QString Caption = QString::fromStdString(FButton.Caption());
        const QString Text = MnemonicFree(Caption);
        const QFontMetrics Metrics(font());
        const TPoint TextSize = TextSizeOf(Text, Metrics);
        const TSpeedButtonContent Content =
            ContentOf(width(), height(), Picture, TextSize, Look.ContentOffset);
        if (!Picture.isNull())
            Painter.drawPixmap(detail::WidgetGeometry(Content.GlyphOrigin.X, Content.GlyphOrigin.Y,
                                                      Picture.width(), Picture.height()),
                               Picture);
        if (!Text.isEmpty() && Content.TextWidth > 0) {
            const QRect TextRect = detail::WidgetGeometry(
                Content.TextOrigin.X, Content.TextOrigin.Y, Content.TextWidth, TextSize.Y);
            Painter.setPen(FButton.Enabled()
                               ? detail::ToQColor(FButton.Font()->Color())
                               : palette().color(QPalette::Disabled, QPalette::WindowText));
            // Eliding measures in fractions of a pixel and would cut a caption that just fits.
            const QString Shown = Content.TextWidth >= TextSize.X
                                      ? Caption
                                      : Metrics.elidedText(Caption, Qt::ElideRight,
                                                           Content.TextWidth, Qt::TextShowMnemonic);
            style()->drawItemText(&Painter, TextRect,
                                  CaptionAlignment(FButton.Layout()) | Qt::TextShowMnemonic,
                                  palette(), FButton.Enabled(), Shown);
        }
    }

public:
    // Whether the drawing cuts the caption short at the button's present size.
    bool CaptionElided() {
        const QString Text = MnemonicFree(QString::fromStdString(FButton.Caption()));
        const TPoint TextSize = TextSizeOf(Text, QFontMetrics(font()));
        // The control's size, not the widget's: the widget may wait for its parent's batch.
        const TSpeedButtonContent Content =
            ContentOf(FButton.Width(), FButton.Height(), CurrentPicture(), TextSize, 0);
        return !Text.isEmpty() && Content.TextWidth < TextSize.X;
    }

private:
    static TPoint TextSizeOf(const QString& Text, const QFontMetrics& Metrics) {
        return Text.isEmpty() ? TPoint{}
                              : TPoint{Metrics.horizontalAdvance(Text), Metrics.height()};
    }

    TSpeedButtonContent ContentOf(int Width, int Height, const QPixmap& Picture, TPoint TextSize,
                                  int Offset) const {
        return LayoutSpeedButtonContent(Width, Height, {Picture.width(), Picture.height()},
                                        TextSize, FButton.Layout(), FButton.Margin(),
                                        FButton.Spacing(), Offset);
    }

    // The part of the glyph for the present state: up, disabled, clicked, down. A part the
    // glyph lacks falls back to the first; a missing disabled part is derived from it.
    QPixmap CurrentPicture() {
        const TBitmap& Glyph = *FButton.Glyph();
        if (Glyph.Empty())
            return {};
        if (FPictures.isEmpty()) {
            // Buttons showing the same glyph share its pixmaps.
            const int Parts = std::max(1, std::min(FButton.NumGlyphs(), 4));
            for (int I = 0; I < Parts; ++I)
                FPictures.append(detail::SharedMaskedPixmapPart(Glyph, Parts, I));
        }
        int Index = 0;
        switch (FButton.State()) {
        case bsDisabled:
            Index = 1;
            break;
        case bsDown:
            Index = 2;
            break;
        case bsExclusive:
            Index = 3;
            break;
        case bsUp:
            break;
        }
        if (Index < FPictures.size())
            return FPictures[Index];
        if (Index == 1) {
            QStyleOption Option;
            Option.initFrom(this);
            return style()->generatedIconPixmap(QIcon::Disabled, FPictures[0], &Option);
        }
        return FPictures[0];
    }

    TSpeedButton& FButton;
    QList<QPixmap> FPictures;
    detail::ButtonPainter FHostPainter;
};

namespace {

detail::SpeedButtonWidget& WidgetOf(const TSpeedButton& Button) {
    return static_cast<detail::SpeedButtonWidget&>(*detail::WidgetOf(&Button));
}

// The button's keys: each clicks it from anywhere in its window. Named by their kind, so that
// each is replaced alone.
const QString AcceleratorKey = QStringLiteral("accelerator");
const QString ShortCutKey = QStringLiteral("shortcut");

void SetClickKey(TSpeedButton& Button, const QString& Kind, const QKeySequence& Key) {
    QWidget& Widget = WidgetOf(Button);
    delete Widget.findChild<QShortcut*>(Kind, Qt::FindDirectChildrenOnly);
    if (Key.isEmpty())
        return;
    auto* Shortcut = new QShortcut(Key, &Widget);
    Shortcut->setObjectName(Kind);
    Shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(Shortcut, &QShortcut::activated, &Widget, [&Button] { Button.KeyClick(); });
}

} // namespace

void detail::SetButtonPainter(TSpeedButton& Button, ButtonPainter Paint) {
    static_cast<SpeedButtonWidget&>(*WidgetOf(&Button)).SetPainter(std::move(Paint));
}

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner, std::make_unique<detail::SpeedButtonWidget>(*this)),
      FGlyph(std::make_unique<TBitmap>()) {
    detail::SetAccessibleMaker(
        *this, [](TControl& Control, QWidget* Target) -> QAccessibleInterface* {
            return Target == detail::WidgetOf(&Control) ? new detail::SpeedButtonAccessible(Target)
                                                        : nullptr;
        });
    FGlyph->OnChange = [this](TObject*) {
        WidgetOf(*this).GlyphChanged();
    };
    SetBounds(0, 0, 23, 22);
}

bool TSpeedButton::CaptionElided() const {
    return WidgetOf(*this).CaptionElided();
}

String TSpeedButton::ReadableCaption() const {
    return MnemonicFree(Caption()).toStdString();
}

TSpeedButton::~TSpeedButton() {
    // While the button is still whole and on its parent, so that its interface can tell where
    // it stood.
    if (Parent())
        detail::Announce(*this, QAccessible::ObjectDestroyed);
    Destroying();
}

void TSpeedButton::SetParent(TWinControl* AParent) {
    const bool Placed = !Parent() && AParent;
    TGraphicControl::SetParent(AParent);
    if (Placed && Parent() == AParent)
        detail::Announce(*this, QAccessible::ObjectCreated);
}

TSpeedButtonLook TSpeedButton::Look() const {
    return SpeedButtonLook({FFlat, FTransparent, FState, FMouseInControl});
}

void TSpeedButton::SetState(TButtonState Value) {
    if (Value != FState) {
        FState = Value;
        WidgetOf(*this).GlyphChanged(); // the picture may change with the state
    }
    AnnounceState(); // Down changes only together with the state
}

void TSpeedButton::AnnounceState() {
    QAccessible::State Changed;
    Changed.pressed = FAnnouncedPressed != (FState == bsDown);
    Changed.checked = FAnnouncedDown != FDown;
    FAnnouncedPressed = FState == bsDown;
    FAnnouncedDown = FDown;
    if (Changed.pressed || Changed.checked)
        detail::AnnounceState(*this, Changed);
}

void TSpeedButton::SetGroupIndex(int Value) {
    if (Value == FGroupIndex)
        return;
    FGroupIndex = Value;
    if (FGroupIndex == 0 && FDown) {
        FDown = false;
        SetState(bsUp);
    }
    if (FDown)
        UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool Value) {
    if (Value == FAllowAllUp)
        return;
    FAllowAllUp = Value;
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool Value) {
    if (FGroupIndex == 0)
        Value = false;
    if (Value == FDown)
        return;
    if (FDown && !FAllowAllUp)
        return; // only another button of the group going down raises this one
    FDown = Value;
    SetState(Value ? bsExclusive : bsUp);
    if (Value)
        UpdateExclusive();
}

void TSpeedButton::UpdateExclusive() {
    if (FGroupIndex != 0)
        NotifyParentButtonPressed(FGroupIndex);
}

void TSpeedButton::CMButtonPressed(int GroupIndex, TControl* Sender) {
    auto* Other = dynamic_cast<TSpeedButton*>(Sender);
    if (GroupIndex != FGroupIndex || !Other || Other == this)
        return;
    if (Other->Down() && FDown) {
        FDown = false;
        SetState(bsUp);
    }
    FAllowAllUp = Other->AllowAllUp();
}

void TSpeedButton::SetFlat(bool Value) {
    if (Value == FFlat)
        return;
    FFlat = Value;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool Value) {
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int Value) {
    Value = std::clamp(Value, 1, 4);
    if (Value == FNumGlyphs)
        return;
    FNumGlyphs = Value;
    WidgetOf(*this).GlyphChanged();
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
    if (Value == FLayout)
        return;
    FLayout = Value;
    Invalidate();
}

void TSpeedButton::SetMargin(int Value) {
    if (Value == FMargin || Value < -1)
        return;
    FMargin = Value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int Value) {
    if (Value == FSpacing)
        return;
    FSpacing = Value;
    Invalidate();
}

void TSpeedButton::EnabledChanged() {
    FDragging = false;
    SetState(!Enabled() ? bsDisabled : FDown ? bsExclusive : bsUp);
    Invalidate();
}

void TSpeedButton::TextChanged() {
    UpdateAccelerator();
    Invalidate();
    detail::Announce(*this, QAccessible::NameChanged);
}

void TSpeedButton::UpdateAccelerator() {
    // The character after an ampersand.
    SetClickKey(*this, AcceleratorKey, QKeySequence::mnemonic(QString::fromStdString(Caption())));
}

void TSpeedButton::SetShortCut(TShortCut Value) {
    if (Value == FShortCut)
        return;
    FShortCut = Value;
    SetClickKey(*this, ShortCutKey, detail::ToKeySequence(Value));
}

void TSpeedButton::Click() {
    TGraphicControl::Click();
}

void TSpeedButton::KeyClick() {
    // Only Click: a key is no press of the mouse, and the state of a grouped button is what the
    // click makes of it.
    if (Enabled() && Visible() && Parent() && Parent()->Showing())
        detail::Guarded([this] { Click(); });
}

void TSpeedButton::Push() {
    if (!Enabled())
        return;
    if (FGroupIndex != 0)
        SetDown(!FDown); // refused for a down button unless the group allows all up
    Repaint();
    Click(); // last: it may destroy this button
}

void TSpeedButton::CMMouseEnter(TControl* Source) {
    TGraphicControl::CMMouseEnter(Source);
    if (Source == this && !FMouseInControl && Enabled() &&
        !detail::MouseTracking::CaptureControl()) {
        FMouseInControl = true;
        Repaint();
    }
}

void TSpeedButton::CMMouseLeave(TControl* Source) {
    TGraphicControl::CMMouseLeave(Source);
    if (Source == this && FMouseInControl && Enabled() && !FDragging) {
        FMouseInControl = false;
        Invalidate();
    }
}

void TSpeedButton::MouseDown(int X, int Y) {
    if (!Enabled())
        return;
    if (!FDown)
        SetState(bsDown);
    Repaint();
    FDragging = true;
    detail::MouseTracking::SetCaptureControl(this);
}

void TSpeedButton::MouseMove(int X, int Y) {
    if (!FDragging)
        return;
    const TButtonState Pressed = FDown ? bsExclusive : bsDown;
    const TButtonState Released = FDown ? bsExclusive : bsUp;
    const TButtonState NewState = Inside(X, Y) ? Pressed : Released;
    if (NewState != FState) {
        SetState(NewState);
        Invalidate();
    }
}

void TSpeedButton::MouseUp(int X, int Y) {
    if (!FDragging)
        return;
    FDragging = false;
    detail::MouseTracking::SetCaptureControl(nullptr);
    const bool ReleasedInside = Inside(X, Y);
    // A leave that came during the press kept the hover mark; the mouse is elsewhere now.
    if (!ReleasedInside)
        FMouseInControl = false;
    if (FGroupIndex == 0)
        SetState(bsUp);
    else if (ReleasedInside)
        SetDown(!FDown); // refused for a down button unless the group allows all up
    else
        SetState(FDown ? bsExclusive : bsUp);
    Repaint();
    if (ReleasedInside) {
        // The click may close the window that holds this button.
        TComponentWatch Self(this);
        Click();
        if (Self.Gone())
            return;
    }
    detail::MouseTracking::UpdateMouseControl();
}

namespace {

// GroupIndex and AllowAllUp before Down: whether a button may stay down depends on them.
const auto SpeedButtonRegistered =
    RegisterComponentClass<TSpeedButton, TGraphicControl>("TSpeedButton")
        .Property("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp)
        .Default(false)
        .Property("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex)
        .Default(0)
        .Property("Down", &TSpeedButton::Down, &TSpeedButton::SetDown)
        .Default(false)
        .Property("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
        .Default(false)
        .Property("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph)
        .Property("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout, ButtonLayoutNames())
        .Default(blGlyphLeft)
        .Property("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin)
        .Default(-1)
        .Property("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs)
        .Default(1)
        .Property("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing)
        .Default(4)
        .Property("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent)
        .Default(true);

} // namespace

const detail::TRegistrationsLink detail::ButtonsRegistrations{};

} // namespace rizeriveva
