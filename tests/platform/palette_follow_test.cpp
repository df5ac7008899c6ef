#include "gui_test.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ComCtrls.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

#include <utility>
#include <vector>

using namespace rizeriveva;

namespace {

// A dark theme in which every role that the controls use differs from the light one; its text
// is tinted, so that no grey of the light theme's smoothed black text passes for it.
QPalette DarkPalette() {
    QPalette Dark = QApplication::palette();
    const std::pair<QPalette::ColorRole, QColor> Roles[] = {
        {QPalette::Window, QColor(40, 40, 40)},
        {QPalette::WindowText, QColor(240, 210, 120)},
        {QPalette::Base, QColor(25, 25, 25)},
        {QPalette::Text, QColor(220, 220, 200)},
        {QPalette::Button, QColor(60, 60, 60)},
        {QPalette::ButtonText, QColor(240, 240, 240)},
        {QPalette::Light, QColor(90, 90, 90)},
        {QPalette::Midlight, QColor(75, 75, 75)},
        {QPalette::Dark, QColor(20, 20, 20)},
        {QPalette::Mid, QColor(35, 35, 35)},
        {QPalette::Shadow, QColor(0, 0, 0)},
        {QPalette::Highlight, QColor(40, 90, 160)},
        {QPalette::HighlightedText, QColor(255, 255, 255)},
    };
    for (const auto& [Role, Colour] : Roles)
        Dark.setColor(Role, Colour);
    return Dark;
}

QColor PixelAt(const TControl* Control, QPoint At) {
    return detail::WidgetOf(Control)->grab().toImage().pixelColor(At);
}

QRect RectOf(const TControl* Control) {
    return QRect(Control->Left(), Control->Top(), Control->Width(), Control->Height());
}

// A shown form with a control of every kind, all in their default colours and font but for
// one panel and one memo in an explicit red. The application's palette and font go back to
// what they were after each test.
class PaletteFollowTest : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(200, 150, 460, 300);
        Panel = Add<TPanel>(Form, 0, 0, 460, 60);
        Panel->SetAlign(alTop);
        Label = Add<TLabel>(Panel, 200, 30, 0, 0);
        Label->SetCaption("Label lbl");
        Button = Add<TSpeedButton>(Panel, 8, 8, 40, 40);
        Button->SetFlat(true);
        Button->SetTransparent(false);
        RedPanel = Add<TPanel>(Form, 300, 70, 100, 40);
        RedPanel->SetColor(clRed);
        Box = Add<TCheckBox>(Form, 8, 70, 120, 20);
        Box->SetCaption("Check");
        Memo = Add<TMemo>(Form, 8, 100, 120, 80);
        RedMemo = Add<TMemo>(Form, 140, 100, 120, 80);
        RedMemo->SetColor(clRed);
        Spin = Add<TSpinEdit>(Form, 300, 150, 100, 24);
        Status = Add<TStatusBar>(Form, 0, 0, 0, 19);
        Status->SetSimplePanel(true);
        Status->SetSimpleText("Ready");
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    }

    void TearDown() override {
        QApplication::setPalette(SavedPalette);
        QApplication::setFont(SavedFont);
        ProcessEvents();
        GuiTest::TearDown();
    }

    template <class T> T* Add(TWinControl* Parent, int Left, int Top, int Width, int Height) {
        auto* Control = new T(Form);
        if (Width > 0)
            Control->SetBounds(Left, Top, Width, Height);
        Control->SetParent(Parent);
        return Control;
    }

    static void SwitchPalette(const QPalette& Palette) {
        QApplication::setPalette(Palette);
        ProcessEvents();
    }

    const QPalette SavedPalette = QApplication::palette();
    const QFont SavedFont = QApplication::font();
    TForm* Form = nullptr;
    TPanel* Panel = nullptr;
    TLabel* Label = nullptr;
    TSpeedButton* Button = nullptr;
    TPanel* RedPanel = nullptr;
    TCheckBox* Box = nullptr;
    TMemo* Memo = nullptr;
    TMemo* RedMemo = nullptr;
    TSpinEdit* Spin = nullptr;
    TStatusBar* Status = nullptr;
};

// A widget's face: the colour at a point where nothing is written, and the application's role
// that colour comes from (NoRole: red).
struct FaceCase {
    const char* Name;
    QWidget* Widget;
    QPoint At;
    QPalette::ColorRole AppRole;
};

// A widget's text: the role its ink comes from, and one that must not show in it.
struct InkCase {
    const char* Name;
    QWidget* Widget;
    QPalette::ColorRole AppRole;
    QPalette::ColorRole OtherRole;
};

TEST_F(PaletteFollowTest, WidgetsShowTheApplicationPaletteButAnExplicitColourStays) {
    auto* Field = detail::WidgetOf(Spin)->findChild<QAbstractSpinBox*>();
    ASSERT_NE(Field, nullptr);
    // As the demonstration's read-only text: a field in the button face.
    auto* FaceMemo = Add<TMemo>(Form, 140, 190, 120, 60);
    FaceMemo->SetColor(clBtnFace);
    // Large bold text shows whole pixels of ink.
    for (TControl* Texted : {static_cast<TControl*>(Box), static_cast<TControl*>(Memo),
                             static_cast<TControl*>(Spin)}) {
        Texted->Font()->SetHeight(-27);
        Texted->Font()->SetStyle(fsBold);
    }
    Box->SetHeight(34);
    Spin->SetHeight(40);
    Memo->Lines()->Assign(std::vector<String>{"Mmm", "Www"});
    auto ViewportOf = [](TMemo* Of) {
        return static_cast<QPlainTextEdit*>(detail::WidgetOf(Of))->viewport();
    };
    const FaceCase Faces[] = {
        {"form face", detail::WidgetOf(Form), {440, 200}, QPalette::Button},
        {"check box face", detail::WidgetOf(Box), {Box->Width() - 3, 3}, QPalette::Button},
        {"memo field", ViewportOf(Memo), {110, 70}, QPalette::Base},
        {"memo field in the button face", ViewportOf(FaceMemo), {60, 30}, QPalette::Button},
        {"spin field", Field, {Field->width() - 30, 6}, QPalette::Base},
        {"red memo", ViewportOf(RedMemo), {60, 40}, QPalette::NoRole},
    };
    // A text field writes the system's window text in its own text role, as a field does.
    const InkCase Inks[] = {
        {"check box text", detail::WidgetOf(Box), QPalette::WindowText, QPalette::Text},
        {"memo text", ViewportOf(Memo), QPalette::Text, QPalette::WindowText},
        {"spin text", Field, QPalette::Text, QPalette::WindowText},
    };
    const QPalette Light = QApplication::palette();
    const QPalette Dark = DarkPalette();
    for (const QPalette* Theme : {&Dark, &Light}) {
        SCOPED_TRACE(Theme == &Dark ? "dark" : "light again");
        SwitchPalette(*Theme);
        for (const FaceCase& Case : Faces) {
            SCOPED_TRACE(Case.Name);
            const QColor Expected =
                Case.AppRole == QPalette::NoRole ? QColor(Qt::red) : Theme->color(Case.AppRole);
            EXPECT_EQ(Case.Widget->grab().toImage().pixelColor(Case.At), Expected);
        }
        for (const InkCase& Case : Inks) {
            SCOPED_TRACE(Case.Name);
            const QImage Image = Case.Widget->grab().toImage();
            EXPECT_GT(CountPixels(Image, Image.rect(), Theme->color(Case.AppRole)), 20);
            if (Dark.color(Case.OtherRole) != Dark.color(Case.AppRole) && Theme == &Dark) {
                EXPECT_EQ(CountPixels(Image, Image.rect(), Dark.color(Case.OtherRole)), 0);
            }
        }
    }
}

// A system colour shows through the palette's roles: the widgets that show only system colours
// share their parent's palette, and with it the application's, holding no copy of their own.
TEST_F(PaletteFollowTest, SystemColoursNeedNoPaletteOfTheWidgetsOwn) {
    auto* FaceMemo = Add<TMemo>(Form, 140, 190, 120, 60);
    FaceMemo->SetColor(clBtnFace);
    const std::pair<const char*, QWidget*> Sharing[] = {
        {"form", detail::WidgetOf(Form)},
        {"check box", detail::WidgetOf(Box)},
        {"memo", detail::WidgetOf(Memo)},
        {"memo in the button face", detail::WidgetOf(FaceMemo)},
        {"spin edit", detail::WidgetOf(Spin)},
    };
    for (const auto& [Name, Widget] : Sharing) {
        SCOPED_TRACE(Name);
        EXPECT_FALSE(Widget->testAttribute(Qt::WA_SetPalette));
    }
    EXPECT_TRUE(detail::WidgetOf(RedMemo)->testAttribute(Qt::WA_SetPalette));

    // From an explicit colour back to a system one, the own palette goes again.
    RedMemo->SetColor(clWindow);
    EXPECT_FALSE(detail::WidgetOf(RedMemo)->testAttribute(Qt::WA_SetPalette));
    Form->SetColor(clRed);
    ProcessEvents();
    EXPECT_EQ(detail::WidgetOf(Form)->grab().toImage().pixelColor(440, 200), QColor(Qt::red));
    Form->SetColor(clBtnFace);
    ProcessEvents();
    EXPECT_FALSE(detail::WidgetOf(Form)->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(detail::WidgetOf(Form)->grab().toImage().pixelColor(440, 200),
              QApplication::palette().color(QPalette::Button));
}

TEST_F(PaletteFollowTest, PaintedControlsPaintInTheNewPaletteButAnExplicitColourStays) {
    // Large bold text shows whole pixels of ink; its colour is still the system's.
    for (TControl* Texted : {static_cast<TControl*>(Label), static_cast<TControl*>(Status)}) {
        Texted->Font()->SetHeight(-27);
        Texted->Font()->SetStyle(fsBold);
    }
    Status->SetHeight(40);
    const QPalette Light = QApplication::palette();
    const QPalette Dark = DarkPalette();
    ASSERT_NE(Light.color(QPalette::Button), Dark.color(QPalette::Button));
    for (const QPalette* Theme : {&Dark, &Light}) {
        SCOPED_TRACE(Theme == &Dark ? "dark" : "light again");
        SwitchPalette(*Theme);
        const QColor Face = Theme->color(QPalette::Button);
        const QColor Ink = Theme->color(QPalette::WindowText);
        const QColor OtherInk = (Theme == &Dark ? Light : Dark).color(QPalette::WindowText);

        EXPECT_EQ(PixelAt(Panel, {Panel->Width() - 20, 10}), Face);
        EXPECT_EQ(PixelAt(Button, {20, 20}), Face);
        EXPECT_EQ(PixelAt(Status, {Status->Width() / 2, Status->Height() / 2}), Face);
        EXPECT_EQ(PixelAt(RedPanel, {50, 5}), QColor(Qt::red));

        const QImage Image = detail::WidgetOf(Panel)->grab().toImage();
        EXPECT_GT(CountPixels(Image, RectOf(Label), Ink), 20);
        EXPECT_EQ(CountPixels(Image, RectOf(Label), OtherInk), 0);
        EXPECT_GT(CountPixels(Image, RectOf(Label), Face), 20);
        const QImage StatusImage = detail::WidgetOf(Status)->grab().toImage();
        EXPECT_GT(CountPixels(StatusImage, StatusImage.rect(), Ink), 20);
        EXPECT_EQ(CountPixels(StatusImage, StatusImage.rect(), OtherInk), 0);
    }
}

// Every control here has the default font; the label beside them has one of its own.
TEST_F(PaletteFollowTest, DefaultFontsFollowTheApplicationFontAndAnOwnFontStays) {
    auto* Own = Add<TLabel>(Form, 140, 70, 0, 0);
    Own->SetCaption("Own");
    Own->Font()->SetHeight(-27);
    const int DesignedHeight = Label->Height();
    ASSERT_LT(DesignedHeight, 20);
    const std::pair<const char*, const TControl*> Following[] = {
        {"form", Form},     {"panel", Panel}, {"label", Label},    {"speed button", Button},
        {"check box", Box}, {"memo", Memo},   {"spin edit", Spin}, {"status bar", Status},
    };
    auto* Field = detail::WidgetOf(Spin)->findChild<QAbstractSpinBox*>();
    ASSERT_NE(Field, nullptr);

    QFont Chosen = SavedFont;
    Chosen.setPixelSize(30);
    Chosen.setItalic(true);
    QApplication::setFont(Chosen);
    ProcessEvents();
    for (const auto& [Name, Control] : Following) {
        SCOPED_TRACE(Name);
        EXPECT_EQ(detail::WidgetOf(Control)->font().pixelSize(), 30);
        EXPECT_TRUE(detail::WidgetOf(Control)->font().italic());
        EXPECT_EQ(Control->Font()->Height(), -11); // the description is the same default
    }
    EXPECT_EQ(Field->font().pixelSize(), 30);
    EXPECT_GE(Label->Height(), 30); // it measured itself anew
    EXPECT_EQ(detail::WidgetOf(Own)->font().pixelSize(), 27);
    EXPECT_FALSE(detail::WidgetOf(Own)->font().italic());
    auto* Late = Add<TLabel>(Form, 140, 200, 0, 0);
    EXPECT_EQ(detail::WidgetOf(Late)->font().pixelSize(), 30);

    // The desktop's font again: the controls show as designed.
    QApplication::setFont(SavedFont);
    ProcessEvents();
    for (const auto& [Name, Control] : Following) {
        SCOPED_TRACE(Name);
        EXPECT_EQ(detail::WidgetOf(Control)->font().pixelSize(), 11);
        EXPECT_FALSE(detail::WidgetOf(Control)->font().italic());
    }
    EXPECT_EQ(Label->Height(), DesignedHeight);
    EXPECT_EQ(detail::WidgetOf(Own)->font().pixelSize(), 27);
}

} // namespace
