// The bar in the host's style: its buttons as the style draws a QToolButton in the same state,
// in the host's font and palette, as high as a row of tool buttons, and its pictures drawn for
// the screen's pixels.

#include "face_fixture.h"

#include <rizeriveva/qt/detail/ButtonStyle.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

using rizeriveva::qt::TaskBar;
using rizeriveva::qt::detail::ButtonStyleInput;
using rizeriveva::qt::detail::StyleStateOf;

namespace {

// What the bar is compared with: a tool button as a host's row of them shows a window.
class ToolButton : public QToolButton {
public:
    using QToolButton::initStyleOption;
    using QToolButton::QToolButton;
};

void DressLikeATaskButton(QToolButton& Tool, const QIcon& Icon, const QString& Text, bool Flat) {
    Tool.setIcon(Icon);
    Tool.setIconSize(QSize(16, 16));
    Tool.setText(Text);
    Tool.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Tool.setAutoRaise(Flat);
    Tool.setCheckable(true);
}

// A picture whose 32-pixel form is no 16-pixel one doubled: a checkerboard of single pixels
// at either size, in other colours.
QIcon TwoSizedIcon() {
    QIcon Icon;
    for (const auto& [Side, Dark, Light] :
         {std::tuple{16, QColor(Qt::darkRed), QColor(Qt::yellow)},
          std::tuple{32, QColor(Qt::darkBlue), QColor(Qt::cyan)}}) {
        QImage Image(Side, Side, QImage::Format_ARGB32);
        for (int Y = 0; Y < Side; ++Y)
            for (int X = 0; X < Side; ++X)
                Image.setPixelColor(X, Y, (X + Y) % 2 ? Dark : Light);
        Icon.addPixmap(QPixmap::fromImage(Image));
    }
    return Icon;
}

// Pixels of two pictures of one size differing in a channel by more than Tolerance.
int DifferingPixels(const QImage& A, const QImage& B, int Tolerance) {
    if (A.size() != B.size())
        return A.width() * A.height() + 1;
    int Count = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X) {
            const QColor P = A.pixelColor(X, Y);
            const QColor Q = B.pixelColor(X, Y);
            if (std::abs(P.red() - Q.red()) > Tolerance ||
                std::abs(P.green() - Q.green()) > Tolerance ||
                std::abs(P.blue() - Q.blue()) > Tolerance)
                ++Count;
        }
    return Count;
}

QImage Grabbed(QWidget& Widget) {
    return Widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Sets the application's style for a test, and puts the one before back.
class StyleForTest {
public:
    explicit StyleForTest(const QString& Name) : FBefore(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(Name));
    }
    ~StyleForTest() { QApplication::setStyle(QStyleFactory::create(FBefore)); }

private:
    QString FBefore;
};

} // namespace

// The state the style reads is the state a QToolButton gives it: hover, checked and pressed go
// through the style's own rules, whatever they are.
TEST(ButtonStyleStateTest, IsWhatAToolButtonInTheSameStateTellsItsStyle) {
    const QStyle::State Read = QStyle::State_Enabled | QStyle::State_MouseOver |
                               QStyle::State_AutoRaise | QStyle::State_Sunken | QStyle::State_On |
                               QStyle::State_Raised;
    for (int Bits = 0; Bits < 32; ++Bits) {
        ButtonStyleInput Input;
        Input.Enabled = Bits & 1;
        Input.Flat = Bits & 2;
        Input.Down = Bits & 4;
        Input.Pressed = Bits & 8;
        Input.Hovered = Bits & 16;
        ToolButton Tool;
        DressLikeATaskButton(Tool, {}, QStringLiteral("A"), Input.Flat);
        Tool.setChecked(Input.Down);
        Tool.setDown(Input.Pressed);
        Tool.setEnabled(Input.Enabled);
        Tool.setAttribute(Qt::WA_UnderMouse, Input.Hovered);
        QStyleOptionToolButton Option;
        Tool.initStyleOption(&Option);
        EXPECT_EQ(StyleStateOf(Input).State & Read, Option.state & Read) << "case " << Bits;
        EXPECT_EQ(StyleStateOf(Input).ActiveSubControls, Option.activeSubControls)
            << "case " << Bits;
        EXPECT_FALSE(StyleStateOf(Input).State & QStyle::State_Active);
    }
    ButtonStyleInput InActiveWindow;
    InActiveWindow.WindowActive = true;
    EXPECT_TRUE(StyleStateOf(InActiveWindow).State & QStyle::State_Active);
}

struct StyleCase {
    const char* Style;
    bool Dark;
    bool Flat;
    bool Checked;
};

class FaceStyleTest : public FaceTest, public ::testing::WithParamInterface<StyleCase> {};

// Drawn by the same style in the same state, the bar's button and a tool button differ in at
// most 1 in 100 pixels by more than 24 in a channel (the rest is the same picture and text).
TEST_P(FaceStyleTest, AButtonIsDrawnAsTheStyleDrawsAToolButton) {
    const StyleCase Case = GetParam();
    StyleForTest Style(QString::fromLatin1(Case.Style));
    if (Case.Dark) {
        QPalette Dark(QColor(45, 45, 48), QColor(30, 30, 30));
        Dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        Dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        Dark.setColor(QPalette::Text, QColor(230, 230, 230));
        Host->setPalette(Dark);
    }
    QFont Font = Host->font();
    Font.setPointSize(Font.pointSize() + 3);
    Host->setFont(Font);
    const QIcon Icon = TwoSizedIcon();
    QWidget* Window = NewTopLevel(QStringLiteral("Alpha & Beta"));
    Window->setWindowIcon(Icon);
    Bar->setFlatButtons(Case.Flat);
    Bar->addWindow(Window);
    QWidget* Button = ButtonWidget(0);
    ASSERT_TRUE(Button);
    // Checked is the pressed window's button; another window's activation raises it.
    QWidget* Other = NewTopLevel(QStringLiteral("Other"));
    Bar->addWindow(Other);
    QApplication::setActiveWindow(Case.Checked ? Window : Other);
    Settle();
    ASSERT_EQ(Down(0), Case.Checked);

    auto* Tool = new ToolButton(Bar->parentWidget());
    DressLikeATaskButton(*Tool, Icon, QStringLiteral("Alpha && Beta"), Case.Flat);
    Tool->setChecked(Case.Checked);
    Tool->setGeometry(QRect(QPoint(0, 0), Button->size()));
    Tool->show();
    Settle();
    EXPECT_EQ(Bar->height(), Tool->sizeHint().height());
    const QImage Face = Grabbed(*Button);
    const QImage Reference = Grabbed(*Tool);
    const int Differing = DifferingPixels(Face, Reference, 24);
    EXPECT_LE(Differing, Face.width() * Face.height() / 100) << Differing << " pixels differ";
    if (HasFailure()) {
        QImage Both(Face.width(), Face.height() * 2, QImage::Format_RGB32);
        QPainter P(&Both);
        P.drawImage(0, 0, Face);
        P.drawImage(0, Face.height(), Reference);
        P.end();
        Both.scaled(Both.size() * 4).save(QStringLiteral("both_%1.png").arg(Case.Style));
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, FaceStyleTest,
                         ::testing::Values(StyleCase{"Fusion", false, true, false},
                                           StyleCase{"Fusion", false, true, true},
                                           StyleCase{"Fusion", false, false, false},
                                           StyleCase{"Fusion", true, true, true},
                                           StyleCase{"Windows", false, true, false},
                                           StyleCase{"Windows", false, true, true},
                                           StyleCase{"Windows", false, false, true},
                                           StyleCase{"Windows", true, false, false}),
                         [](const auto& Info) {
                             const StyleCase& C = Info.param;
                             return std::string(C.Style) + (C.Dark ? "Dark" : "Light") +
                                    (C.Flat ? "Flat" : "Raised") + (C.Checked ? "Checked" : "Up");
                         });

class FaceLookTest : public FaceTest {};

// The bar is as high as a row of tool buttons in the host's style and font, and follows a
// change of either; the classic look keeps the class library's height.
TEST_F(FaceLookTest, TheBarIsAsHighAsARowOfToolButtonsAndFollowsFontAndStyle) {
    Bar->addWindow(NewTopLevel(QStringLiteral("Alpha")));
    auto ToolHeight = [this] {
        ToolButton Tool(Bar->parentWidget());
        DressLikeATaskButton(Tool, TwoSizedIcon(), QStringLiteral("Alpha"), true);
        return Tool.sizeHint().height();
    };
    for (const char* Name : {"Fusion", "Windows"}) {
        StyleForTest Style(QString::fromLatin1(Name));
        Settle();
        EXPECT_EQ(Bar->height(), ToolHeight()) << Name;
        QFont Large = Bar->font();
        Large.setPointSize(Large.pointSize() * 2);
        Host->setFont(Large);
        Settle();
        EXPECT_EQ(Bar->height(), ToolHeight()) << Name;
        EXPECT_EQ(ButtonWidget(0)->height(), Bar->height()) << Name;
        Host->setFont(QFont());
        Settle();
    }
    Bar->setClassicLook(true);
    Settle();
    EXPECT_EQ(Bar->height(), 25);
    EXPECT_EQ(ButtonWidget(0)->height(), 25);
    Bar->setClassicLook(false);
    Settle();
    EXPECT_EQ(Bar->height(), ToolHeight());
}

// The host's style sheet reaches the buttons by their name, in each state of theirs.
TEST_F(FaceLookTest, AStyleSheetSelectsTheButtonsByName) {
    QWidget* A = NewTopLevel(QStringLiteral("Alpha"));
    QWidget* B = NewTopLevel(QStringLiteral("Beta"));
    Bar->addWindow(A);
    Bar->addWindow(B);
    QApplication::setActiveWindow(B);
    Settle();
    ASSERT_TRUE(Down(1));
    Host->setStyleSheet(
        QStringLiteral("rizeriveva--qt--TaskBar #taskButton { background-color: rgb(255, 0, 0); }"
                       "#taskButton:checked { background-color: rgb(0, 0, "
                       "255); }"));
    Settle();
    auto Colour = [this](int Index) {
        const QImage Image = Grabbed(*ButtonWidget(Index));
        return Image.pixelColor(Image.width() - 4, Image.height() / 2);
    };
    EXPECT_EQ(Colour(0), QColor(255, 0, 0));
    // The style may shade a checked button's face; it is the checked rule's colour.
    const QColor Checked = Colour(1);
    EXPECT_GT(Checked.blue(), 200);
    EXPECT_LT(Checked.red(), 128);
    EXPECT_LT(Checked.green(), 128);
}

// The picture is the icon's own for the screen's pixels: at twice the scale its 32-pixel
// pixmap, never the 16-pixel one doubled. Run once more with QT_SCALE_FACTOR=2.
TEST_F(FaceLookTest, ThePictureIsTheIconsPixmapForTheScreensPixels) {
    const QIcon Icon = TwoSizedIcon();
    QWidget* Window = NewTopLevel(QStringLiteral("Alpha"));
    Window->setWindowIcon(Icon);
    Bar->addWindow(Window);
    QWidget* Button = ButtonWidget(0);
    const qreal Ratio = Button->devicePixelRatioF();
    if (qgetenv("QT_SCALE_FACTOR") == "2") {
        ASSERT_EQ(Ratio, 2.0);
    }
    const QImage Face = Button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage Picture =
        Icon.pixmap(QSize(16, 16), Ratio).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Picture.width(), qRound(16 * Ratio));
    // Wherever the style places it.
    int Best = Picture.width() * Picture.height();
    for (int Y = 0; Y + Picture.height() <= Face.height(); ++Y)
        for (int X = 0; X + Picture.width() <= Face.width() / 4; ++X)
            Best =
                std::min(Best, DifferingPixels(Face.copy(X, Y, Picture.width(), Picture.height()),
                                               Picture, 24));
    EXPECT_EQ(Best, 0);
}
