/*
 * Implements a captioned panel with up to two nested bevels. The widget paints from the control's
 * current properties: background first, then the bevels from the outside in, then the caption in
 * what is left. AdjustClientRect takes the same bevel settings off the area for aligned children,
 * so setters that change a bevel both realign and invalidate, while a new caption alignment only
 * needs a repaint. Static initialisers register both panel classes.
 */
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/WidgetNursery.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/stdctrls/detail/CaptionedAccessible.h>
#include <rizeriveva/stdctrls/detail/QtAlignment.h>

#include <QPainter>
#include <QWidget>

namespace rizeriveva {

namespace {

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(TCustomPanel& Panel) : QWidget(detail::WidgetNursery()), FPanel(Panel) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.fillRect(rect(), detail::ToQColor(FPanel.Color()));
        QRect Frame = rect();
        // Each bevel shrinks Frame for what follows. If both draw 2 pixels in a 185 by 41 panel,
        // the inner one starts in 181 by 37 and the caption gets 177 by 33.
        for (TPanelBevel Bevel : {FPanel.BevelOuter(), FPanel.BevelInner()}) {
            if (Bevel == bvNone)
                continue;
            // Beyond the middle of the panel there is nothing left to draw on.
            const int Drawn = detail::DrawBevel(Painter, Frame, palette(), Bevel == bvLowered,
                                                FPanel.BevelWidth());
            if (Drawn <= 0)
                break;
            Frame.adjust(Drawn, Drawn, -Drawn, -Drawn);
        }
        if (FPanel.Caption().empty())
            return;
        const int Horizontal = detail::HorizontalAlignment(FPanel.Alignment());
        Painter.setPen(detail::ToQColor(FPanel.Font()->Color()));
        Painter.drawText(Frame, Horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(FPanel.Caption()));
    }

private:
    TCustomPanel& FPanel;
};

} // namespace

TCustomPanel::TCustomPanel(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<PanelWidget>(*this)) {
    detail::SetAccessibleMaker(
        *this, [](TControl& Control, QWidget* Target) -> QAccessibleInterface* {
            return Target == detail::WidgetOf(&Control)
                       ? new detail::CaptionedAccessible(Target, QAccessible::Pane)
                       : nullptr;
        });
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 185, 41);
}

// Each bevel other than bvNone takes BevelWidth off all four sides. With both present and a width
// of 3, a base rectangle of 0, 0, 185, 41 becomes 6, 6, 179, 35.
TRect TCustomPanel::AdjustClientRect() const {
    TRect Rect = TWinControl::AdjustClientRect();
    // Wider than int, since two large bevel widths can add up to more than an int holds; the edges
    // are clamped back on return.
    long long Inset = 0;
    if (FBevelOuter != bvNone)
        Inset += FBevelWidth;
    if (FBevelInner != bvNone)
        Inset += FBevelWidth;
    return {ClampToInt(Rect.Left + Inset), ClampToInt(Rect.Top + Inset),
            ClampToInt(Rect.Right - Inset), ClampToInt(Rect.Bottom - Inset)};
}

void TCustomPanel::SetBevelOuter(TPanelBevel Value) {
    if (Value == FBevelOuter)
        return;
    FBevelOuter = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelInner(TPanelBevel Value) {
    if (Value == FBevelInner)
        return;
    FBevelInner = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int Value) {
    // A width below 1 is ignored and the former one stays; a bevel is removed with bvNone instead.
    if (Value == FBevelWidth || Value < 1)
        return;
    FBevelWidth = Value;
    Realign();
    Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Invalidate();
}

const TEnumNames<TPanelBevel>& BevelNames() {
    static const TEnumNames<TPanelBevel> Names{
        {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};
    return Names;
}

namespace {

const auto CustomPanelRegistered =
    RegisterComponentClass<TCustomPanel, TWinControl>("TCustomPanel")
        .Property("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment,
                  AlignmentNames())
        .Default(taCenter)
        .Property("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner,
                  BevelNames())
        .Default(bvNone)
        .Property("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter,
                  BevelNames())
        .Default(bvRaised)
        .Property("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth)
        .Default(1);

// TPanel registers no properties of its own and names TCustomPanel, which has them, as its base.
const auto PanelRegistered = RegisterComponentClass<TPanel, TCustomPanel>("TPanel");

} // namespace

const detail::TRegistrationsLink detail::ExtCtrlsRegistrations{};

} // namespace rizeriveva
