#include <rizeriveva/qt/detail/BarLook.h>

#include <rizeriveva/hosting/Hosting.h>
#include <rizeriveva/qt/detail/ButtonLooks.h>
#include <rizeriveva/qt/detail/ButtonStyle.h>

#include <QString>
#include <QWidget>

namespace rizeriveva::qt::detail {

BarLook::BarLook(RIZErivEva& Bar, WindowForms& Forms, const QWidget& Face)
    : FBar(Bar), FForms(Forms), FFace(Face), FClassicHeight(Bar.Height()),
      FClassicBevel(Bar.BevelOuter()), FClassicColor(Bar.Color()) {
    SetClassic(false);
}

void BarLook::SetClassic(bool Classic) {
    FClassic = Classic;
    // A row of the host's tool buttons has no frame around it, and shows the host's
    // background between and beside them.
    FBar.SetBevelOuter(Classic ? FClassicBevel : bvNone);
    FBar.SetColor(Classic ? FClassicColor : clNone);
    for (int K = 0; K < FBar.ButtonCount(); ++K)
        Dress(FBar.Buttons(K));
    MeasureCaptions();
}

void BarLook::MeasureCaptions() {
    if (FClassic) {
        FBar.SetCaptionCut({});
        return;
    }
    FBar.SetCaptionCut([this](const THZTaskButton& Button) {
        return StyledCaptionCut(FFace, Button.Width(), QString::fromStdString(Button.Caption()));
    });
}

void BarLook::Dress(THZTaskButton* Button) {
    SetControlWidgetName(Button, QStringLiteral("taskButton"));
    if (FClassic) {
        SetButtonPainter(Button, {});
        return;
    }
    // The painter goes with the button's widget, so the button outlives every call of it.
    SetButtonPainter(Button, [this, Button](QWidget& Widget, QPainter& Painter) {
        PaintStyled(*Button, Widget, Painter);
    });
}

void BarLook::PaintStyled(const THZTaskButton& Button, QWidget& Widget, QPainter& Painter) const {
    ButtonStyleInput Input;
    Input.Enabled = Button.Enabled();
    Input.Flat = Button.Flat();
    Input.Down = Button.Down();
    Input.Pressed = Button.State() == bsDown;
    Input.Hovered = Button.MouseInControl();
    Input.WindowActive = Widget.isActiveWindow();
    const WindowForms::Registered* Found = FForms.Find(Button.Form());
    PaintStyledButton(Widget, Painter, FFace, Input, Found ? Found->Icon : QIcon(),
                      Input.Hovered && Button.UseHotGlyph(),
                      QString::fromStdString(Button.Caption()));
}

void BarLook::ShowIcon(TCustomForm* Form, const QIcon& Icon) {
    // Both looks keep their pictures, so that a change of look shows the window's icon at once.
    FForms.SetIcon(Form, Icon);
    const ButtonGlyphs Glyphs(Icon);
    FBar.SetButtonGlyphs(Form, &Glyphs.Regular, &Glyphs.Hot);
}

void BarLook::StyleChanged() {
    for (int K = 0; K < FBar.ButtonCount(); ++K) {
        TCustomForm* Form = FBar.Buttons(K)->Form();
        const WindowForms::Registered* Found = FForms.Find(Form);
        if (Found && Found->Live && Found->FollowsIcon)
            ShowIcon(Form, IconOf(*Found->Live));
    }
}

} // namespace rizeriveva::qt::detail
