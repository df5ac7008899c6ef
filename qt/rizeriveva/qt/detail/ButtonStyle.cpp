#include <rizeriveva/qt/detail/ButtonStyle.h>

#include <rizeriveva/buttons/SpeedButtonLook.h>

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStyleOptionToolButton>
#include <QWidget>

#include <algorithm>

namespace rizeriveva::qt::detail {

namespace {

// Room between a tool button's picture and its caption, as Qt's styles lay out the label.
constexpr int PictureGap = 4;

QStyleOptionToolButton OptionFor(const QWidget& Widget, const QWidget& Face,
                                 const ButtonStyleInput& Input) {
    QStyleOptionToolButton Option;
    Option.initFrom(&Widget);
    const ButtonStyleState Shown = StyleStateOf(Input);
    Option.state = Shown.State;
    Option.subControls = QStyle::SC_ToolButton;
    Option.activeSubControls = Shown.ActiveSubControls;
    Option.palette = Face.palette();
    // Every part of it the bar's: a painter fills in what a font leaves open from its widget's
    // own, here the class library's.
    Option.font = Face.font();
    Option.font.setResolveMask(QFont::AllPropertiesResolved);
    Option.fontMetrics = QFontMetrics(Face.font());
    Option.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    const int Side = PictureSide(Face);
    Option.iconSize = QSize(Side, Side);
    return Option;
}

// The room a caption has beside the picture, and whether it fits there. A caption that does
// not fit keeps a tool button's padding from the far edge, so that narrow buttons in a row do
// not run their cut captions together; one that fits is placed as the style places it.
struct CaptionRoom {
    int Width = 0;
    bool Fits = true;
};

CaptionRoom RoomFor(const QWidget& Widget, const QStyleOptionToolButton& Option,
                    const QString& Caption) {
    const int Frame = Widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, &Widget);
    const int Room =
        std::max(0, Option.rect.width() - 2 * Frame - Option.iconSize.width() - PictureGap);
    if (Option.fontMetrics.size(Qt::TextShowMnemonic, Caption).width() <= Room)
        return {Room, true};
    return {std::max(0, Room - CaptionPadding), false};
}

} // namespace

ButtonStyleState StyleStateOf(const ButtonStyleInput& Input) {
    ButtonStyleState Shown{QStyle::State_None, QStyle::SC_None};
    // A disabled button is never held down, as a disabled tool button lets go of the mouse.
    const bool Pressed = Input.Pressed && Input.Enabled;
    if (Input.Enabled)
        Shown.State |= QStyle::State_Enabled;
    if (Input.WindowActive)
        Shown.State |= QStyle::State_Active;
    if (Input.Hovered)
        Shown.State |= QStyle::State_MouseOver;
    if (Input.Flat)
        Shown.State |= QStyle::State_AutoRaise;
    if (Pressed) {
        Shown.State |= QStyle::State_Sunken;
        Shown.ActiveSubControls |= QStyle::SC_ToolButton;
    }
    if (Input.Down)
        Shown.State |= QStyle::State_On;
    if (!Input.Down && !Pressed)
        Shown.State |= QStyle::State_Raised;
    return Shown;
}

int PictureSide(const QWidget& Face) {
    return Face.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &Face);
}

void PaintStyledButton(QWidget& Widget, QPainter& Painter, const QWidget& Face,
                       const ButtonStyleInput& Input, const QIcon& Icon, bool Hot,
                       const QString& Caption) {
    QStyleOptionToolButton Option = OptionFor(Widget, Face, Input);
    // The style picks its own mode from the state; the bar's hot picture follows its own rule,
    // so the style gets the one picture meant, drawn for the screen's pixels.
    const QPixmap Picture = Icon.pixmap(Option.iconSize, Widget.devicePixelRatioF(),
                                        Hot ? QIcon::Active : QIcon::Normal);
    if (!Picture.isNull())
        Option.icon = QIcon(Picture);
    const CaptionRoom Room = RoomFor(Widget, Option, Caption);
    Option.text = Room.Fits ? Caption
                            : Option.fontMetrics.elidedText(Caption, Qt::ElideRight, Room.Width,
                                                            Qt::TextShowMnemonic);
    Widget.style()->drawComplexControl(QStyle::CC_ToolButton, &Option, &Painter, &Widget);
}

bool StyledCaptionCut(const QWidget& Face, int Width, const QString& Caption) {
    QStyleOptionToolButton Option = OptionFor(Face, Face, {});
    Option.rect.setWidth(Width);
    return !RoomFor(Face, Option, Caption).Fits;
}

int StyledBarHeight(const QWidget& Face) {
    // As a QToolButton with a picture and a line of text asks its style for its size.
    QStyleOptionToolButton Option = OptionFor(Face, Face, {});
    const QSize Text = Option.fontMetrics.size(Qt::TextShowMnemonic, QStringLiteral("Xg"));
    const QSize Contents(Option.iconSize.width() + PictureGap + Text.width(),
                         std::max(Option.iconSize.height(), Text.height()));
    Option.rect.setSize(Contents);
    return Face.style()->sizeFromContents(QStyle::CT_ToolButton, &Option, Contents, &Face).height();
}

} // namespace rizeriveva::qt::detail
