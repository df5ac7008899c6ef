#pragma once

// The look of the bar and its buttons: the styled look, in which the host's style draws each
// button as one of its tool buttons, or the class library's classic look, its speed buttons on
// its raised panel; and the picture each button shows in both. Internal to the Qt face.

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/qt/detail/WindowForms.h>

#include <QIcon>

class QPainter;
class QWidget;

namespace rizeriveva::qt::detail {

class BarLook {
public:
    // Bar has the styled look from now on; the classic look is the one Bar has now. Face is the
    // widget that shows Bar: its style, font and palette draw the styled buttons.
    BarLook(RIZErivEva& Bar, WindowForms& Forms, const QWidget& Face);

    bool Classic() const { return FClassic; }
    // The class library's bar's own height, which the classic look keeps.
    int ClassicHeight() const { return FClassicHeight; }
    void SetClassic(bool Classic);
    // Names the button for style sheets and gives it the look the bar has now.
    void Dress(THZTaskButton* Button);
    // Form's button shows Icon from now on.
    void ShowIcon(TCustomForm* Form, const QIcon& Icon);
    // The style's picture for a window without an icon is the new style's.
    void StyleChanged();
    // Tells the bar how the look cuts captions short, and has it measure them anew (after a
    // change of the look, the style or the font).
    void MeasureCaptions();

private:
    void PaintStyled(const THZTaskButton& Button, QWidget& Widget, QPainter& Painter) const;

    RIZErivEva& FBar;
    WindowForms& FForms;
    const QWidget& FFace;
    bool FClassic = false;
    int FClassicHeight = 0;
    TPanelBevel FClassicBevel = bvNone;
    TColor FClassicColor = clNone;
};

} // namespace rizeriveva::qt::detail
