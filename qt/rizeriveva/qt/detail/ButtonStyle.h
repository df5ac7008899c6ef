#pragma once

// The task buttons as the host's style draws a QToolButton: what a button's state says to the
// style, apart from the pixels, and the drawing and the bar's height that follow from it.
// Internal to the Qt face.

#include <QIcon>
#include <QStyle>

class QPainter;
class QString;
class QWidget;

namespace rizeriveva::qt::detail {

// A task button's state, as the class library's button holds it.
struct ButtonStyleInput {
    bool Enabled = true;
    bool Flat = false;         // raised only under the mouse, as an auto-raising tool button
    bool Down = false;         // the pressed window's button: checked
    bool Pressed = false;      // held down by the mouse
    bool Hovered = false;      // the mouse is over it
    bool WindowActive = false; // the window that shows the bar is active
};

// What a QToolButton in that state tells its style.
struct ButtonStyleState {
    QStyle::State State;
    QStyle::SubControls ActiveSubControls;
    friend bool operator==(const ButtonStyleState&, const ButtonStyleState&) = default;
};

ButtonStyleState StyleStateOf(const ButtonStyleInput& Input);

// The side of a button's picture in Face's style.
int PictureSide(const QWidget& Face);

// Draws a button on Widget, in Face's font and palette, through Widget's style (a style sheet
// of the host's included): Icon's pixmap at the widget's device pixel ratio, its Active one
// where Hot, and Caption, whose "&&" stands for one '&', cut short with an ellipsis where it
// does not fit.
void PaintStyledButton(QWidget& Widget, QPainter& Painter, const QWidget& Face,
                       const ButtonStyleInput& Input, const QIcon& Icon, bool Hot,
                       const QString& Caption);

// Whether PaintStyledButton cuts Caption short on a button Width pixels wide.
bool StyledCaptionCut(const QWidget& Face, int Width, const QString& Caption);

// The height of a row of such buttons in Face's style and font.
int StyledBarHeight(const QWidget& Face);

} // namespace rizeriveva::qt::detail
