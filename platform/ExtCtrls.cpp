/*
 * Draws a panel and keeps its layout in step with its bevels. The widget reads colour, bevels,
 * caption and font from the control at each paint and keeps no copies. The setters therefore only
 * store a value and ask for a repaint, realigning the children first when the bevels' thickness
 * may have changed.
 */
#include "ExtCtrls.h"

#include "detail/QtGraphics.h"

#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

namespace {

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(TCustomPanel& Panel) : FPanel(Panel) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.fillRect(rect(), detail::ToQColor(FPanel.Color()));
        QRect Frame = rect();
        // The outer bevel goes first; each one drawn shrinks Frame, so the inner bevel nests
        // inside it and the caption gets what remains.
        for (TPanelBevel Bevel : {FPanel.BevelOuter(), FPanel.BevelInner()}) {
            if (Bevel == bvNone)
                continue;
            qDrawShadePanel(&Painter, Frame, palette(), Bevel == bvLowered, FPanel.BevelWidth());
            Frame.adjust(FPanel.BevelWidth(), FPanel.BevelWidth(), -FPanel.BevelWidth(),
                         -FPanel.BevelWidth());
        }
        if (FPanel.Caption().empty())
            return;
        const int Horizontal = FPanel.Alignment() == taLeftJustify    ? Qt::AlignLeft
                               : FPanel.Alignment() == taRightJustify ? Qt::AlignRight
                                                                      : Qt::AlignHCenter;
        Painter.setPen(detail::ToQColor(FPanel.Font()->Color()));
        Painter.drawText(Frame, Horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(FPanel.Caption()));
    }

private:
    TCustomPanel& FPanel;
};

} // namespace

// The widget receives the panel before its base is constructed, so its constructor may only store
// the reference.
TCustomPanel::TCustomPanel(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<PanelWidget>(*this)) {
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 185, 41);
}

// Must match the shrinking in paintEvent, or aligned children would cover the bevels. With both
// bevels at width 2 the inset is 4, and a 185 by 41 rectangle becomes 177 by 33.
TRect TCustomPanel::AdjustClientRect() const {
    TRect Rect = TWinControl::AdjustClientRect();
    int Inset = 0;
    if (FBevelOuter != bvNone)
        Inset += FBevelWidth;
    if (FBevelInner != bvNone)
        Inset += FBevelWidth;
    return {Rect.Left + Inset, Rect.Top + Inset, Rect.Right - Inset, Rect.Bottom - Inset};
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
    // Alignment moves only the caption, so the children need no realigning.
    Invalidate();
}
