#include "gui_test.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/Forms.h>

#include <QImage>
#include <QWidget>

using namespace rizeriveva;

namespace {

constexpr TColor Purple = RGB(128, 0, 128);

// A two-glyph picture as the New Child buttons carry: left a red square, right a blue one,
// each on the purple background that the bottom-left pixel makes transparent.
std::unique_ptr<TBitmap> TwoGlyphs() {
    auto Picture = std::make_unique<TBitmap>();
    Picture->SetSize(32, 16);
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 32; ++X) {
            const bool Object = X % 16 >= 4 && X % 16 < 12 && Y >= 4 && Y < 12;
            Picture->SetPixel(X, Y, !Object ? Purple : X < 16 ? clRed : clBlue);
        }
    return Picture;
}

int CountPixels(const QImage& Image, QColor Colour) {
    int Count = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Count += Image.pixelColor(X, Y) == Colour;
    return Count;
}

class SpeedButtonGlyphTest : public GuiTest {};

TEST_F(SpeedButtonGlyphTest, ShowsTheLeftGlyphAndTheRightOneWhenDisabled) {
    auto* Form = new TForm(Application);
    Form->SetBounds(200, 150, 300, 120);
    auto* Button = new TSpeedButton(Form);
    Button->SetBounds(8, 12, 97, 25);
    Button->SetCaption("New Child A");
    Button->SetParent(Form);
    Button->SetGlyph(TwoGlyphs().get());
    Button->SetNumGlyphs(2);
    Form->Show();
    ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));

    const QColor Red(Qt::red), Blue(Qt::blue), Background(128, 0, 128);
    const struct {
        bool Enabled;
        QColor Shown;
        QColor Hidden;
    } Cases[] = {{true, Red, Blue}, {false, Blue, Red}, {true, Red, Blue}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Enabled ? "enabled" : "disabled");
        Button->SetEnabled(Case.Enabled);
        const QImage Image = detail::WidgetOf(Button)->grab().toImage();
        EXPECT_EQ(CountPixels(Image, Case.Shown), 8 * 8);
        EXPECT_EQ(CountPixels(Image, Case.Hidden), 0);
        EXPECT_EQ(CountPixels(Image, Background), 0);
    }
}

// A caption wider than the button is cut short, not the picture: it stays whole while the
// button is wide enough for it, and a narrower button shows its left part.
TEST_F(SpeedButtonGlyphTest, ALongCaptionLeavesThePictureInside) {
    auto* Form = new TForm(Application);
    Form->SetBounds(200, 150, 300, 120);
    auto* Button = new TSpeedButton(Form);
    Button->SetCaption("A caption far wider than any of these buttons");
    Button->SetParent(Form);
    Button->SetGlyph(TwoGlyphs().get());
    Button->SetNumGlyphs(2);
    Form->Show();
    ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));

    // The red square spans columns 4 to 11 of the 16 wide picture.
    const struct {
        int Width;
        int RedShown;
    } Cases[] = {{60, 8 * 8}, {30, 8 * 8}, {16, 8 * 8}, {10, 6 * 8}, {4, 0}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Width);
        Button->SetBounds(8, 12, Case.Width, 25);
        const QImage Image = detail::WidgetOf(Button)->grab().toImage();
        EXPECT_EQ(CountPixels(Image, QColor(Qt::red)), Case.RedShown);
    }
}

TEST_F(SpeedButtonGlyphTest, ButtonsSharingAGlyphKeepTheirOwnPictureWhenOneChangesIt) {
    auto* Form = new TForm(Application);
    Form->SetBounds(200, 150, 300, 120);
    const auto Picture = TwoGlyphs();
    TSpeedButton* Buttons[2];
    for (int K = 0; K < 2; ++K) {
        Buttons[K] = new TSpeedButton(Form);
        Buttons[K]->SetBounds(8 + 100 * K, 12, 97, 25);
        Buttons[K]->SetParent(Form);
        Buttons[K]->SetGlyph(Picture.get());
        Buttons[K]->SetNumGlyphs(2);
    }
    Form->Show();
    ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    const QColor Red(Qt::red), Green(Qt::green);
    for (TSpeedButton* Button : Buttons)
        ASSERT_EQ(CountPixels(detail::WidgetOf(Button)->grab().toImage(), Red), 8 * 8);

    // The second button's glyph turns one red pixel green; the first one's stays as it was.
    Buttons[1]->Glyph()->SetPixel(4, 4, clLime);
    const QImage First = detail::WidgetOf(Buttons[0])->grab().toImage();
    const QImage Second = detail::WidgetOf(Buttons[1])->grab().toImage();
    EXPECT_EQ(CountPixels(First, Red), 8 * 8);
    EXPECT_EQ(CountPixels(First, Green), 0);
    EXPECT_EQ(CountPixels(Second, Red), 8 * 8 - 1);
    EXPECT_EQ(CountPixels(Second, Green), 1);

    // And a third button given the changed glyph shows the change, not the first picture.
    auto* Third = new TSpeedButton(Form);
    Third->SetBounds(8, 60, 97, 25);
    Third->SetParent(Form);
    Third->SetGlyph(Buttons[1]->Glyph());
    Third->SetNumGlyphs(2);
    EXPECT_EQ(CountPixels(detail::WidgetOf(Third)->grab().toImage(), Green), 1);
}

} // namespace
