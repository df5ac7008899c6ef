/*
 * Paints a status bar on a plain Qt widget and keeps a Qt size grip in its lower right corner. The
 * control holds the state, and its widget reads colour, font and text back through a reference at
 * each paint, so the text setters only store a value and invalidate. Whether the grip shows is
 * worked out again when its setting or the parent changes. Static initialisers at the end register
 * the class and its properties.
 */
#include <rizeriveva/stdctrls/ComCtrls.h>

#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/stdctrls/detail/CaptionedAccessible.h>

#include <QPainter>
#include <QSizeGrip>
#include <QWidget>

namespace rizeriveva {

namespace {

class StatusBarWidget : public QWidget {
public:
    explicit StatusBarWidget(TStatusBar& Bar) : FBar(Bar), FGrip(new QSizeGrip(this)) {
        setFocusPolicy(Qt::NoFocus);
        FGrip->hide();
    }

    QSizeGrip& Grip() const { return *FGrip; }

protected:
    void resizeEvent(QResizeEvent*) override { PlaceGrip(); }

    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.fillRect(rect(), detail::ToQColor(FBar.Color()));
        if (!FBar.SimplePanel() || FBar.SimpleText().empty())
            return;
        // The text keeps 2 pixels clear at both ends and stops short of a visible grip: in a bar
        // 185 wide it spans x 2 to 182, or 2 to 171 with a grip starting at x 172.
        QRect Text = rect().adjusted(2, 0, -2, 0);
        if (FGrip->isVisible())
            Text.setRight(FGrip->x() - 1);
        Painter.setPen(detail::ToQColor(FBar.Font()->Color()));
        Painter.drawText(Text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(FBar.SimpleText()));
    }

private:
    void PlaceGrip() {
        const QSize Size = FGrip->sizeHint();
        FGrip->setGeometry(width() - Size.width(), height() - Size.height(), Size.width(),
                           Size.height());
    }

    TStatusBar& FBar;
    QSizeGrip* FGrip; // a child of this widget
};

// The cast holds because the constructor gives each TStatusBar a StatusBarWidget.
StatusBarWidget& WidgetOf(const TStatusBar& Bar) {
    return static_cast<StatusBarWidget&>(*detail::WidgetOf(&Bar));
}

} // namespace

TStatusBar::TStatusBar(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<StatusBarWidget>(*this)) {
    detail::SetAccessibleMaker(
        *this, [](TControl& Control, QWidget* Target) -> QAccessibleInterface* {
            return Target == detail::WidgetOf(&Control)
                       ? new detail::CaptionedAccessible(Target, QAccessible::StatusBar)
                       : nullptr;
        });
    SetBounds(0, 0, 185, 19);
    SetAlign(alBottom);
}

void TStatusBar::SetSimplePanel(bool Value) {
    if (Value == FSimplePanel)
        return;
    FSimplePanel = Value;
    Invalidate();
}

void TStatusBar::SetSimpleText(const String& Value) {
    if (Value == FSimpleText)
        return;
    FSimpleText = Value;
    Invalidate();
}

void TStatusBar::SetSizeGrip(bool Value) {
    if (Value == FSizeGrip)
        return;
    FSizeGrip = Value;
    UpdateSizeGrip();
}

// The base call comes first, so that the border test in UpdateSizeGrip is made with the new parent
// in place.
void TStatusBar::SetParent(TWinControl* AParent) {
    TWinControl::SetParent(AParent);
    UpdateSizeGrip();
}

void TStatusBar::UpdateSizeGrip() {
    const bool Wanted = FSizeGrip && ParentHasSizeableBorder();
    WidgetOf(*this).Grip().setVisible(Wanted);
    // The room left for the text depends on the grip, so the bar is painted again.
    Invalidate();
}

namespace {

const auto StatusBarRegistered =
    RegisterComponentClass<TStatusBar, TWinControl>("TStatusBar")
        .Property("Align", &TStatusBar::Align, &TStatusBar::SetAlign, AlignNames())
        .Default(alBottom)
        .Property("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel)
        .Default(false)
        .Property("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText)
        .Default(String())
        .Property("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip)
        .Default(true);

} // namespace

const detail::TRegistrationsLink detail::ComCtrlsRegistrations{};

} // namespace rizeriveva
