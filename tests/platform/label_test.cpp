/*
 * Checks how TLabel sizes and paints itself, by building labels in code and comparing them with
 * sizes worked out separately from Qt font metrics. The fixture makes a form for each test,
 * NewLabel puts labels on it or on a panel, and LineExtent gives the size that a one-line caption
 * should take in a given font. The painting test instead shows the form, grabs the panel as an
 * image and counts pixels of known colours inside each label's rectangle.
 */
#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

#include <cmath>
#include <ostream>

using namespace rizeriveva;

// googletest finds PrintTo by argument-dependent lookup, so this overload stands in the global
// namespace beside QSize and not in the unnamed one below. A failed size comparison then reads
// like "65 x 17" instead of a dump of bytes.
void PrintTo(const QSize& Size, std::ostream* Out) {
    *Out << Size.width() << " x " << Size.height();
}

namespace {

// The caller owns the font. In a call such as SetFont(*FontOf(...)) it is destroyed at the end of
// that statement.
std::unique_ptr<TFont> FontOf(const char* Name, int Height) {
    auto Font = std::make_unique<TFont>();
    Font->SetName(Name);
    Font->SetHeight(Height);
    return Font;
}

// The extent of one line of text as the class library measures it: advances and the font's
// ascent plus descent, rounded up.
QSize LineExtent(const QString& Text, const TFont& Font) {
    const QFontMetricsF Metrics(detail::ToQFont(Font));
    // Ascent and descent are added before rounding: 10.4 + 2.4 gives 13, where rounding each one
    // first would give 14.
    return {static_cast<int>(std::ceil(Metrics.horizontalAdvance(Text))),
            static_cast<int>(std::ceil(Metrics.ascent() + Metrics.descent()))};
}

QSize SizeOf(const TControl* Control) {
    return {Control->Width(), Control->Height()};
}

class LabelTest : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(300, 200, 560, 300);
    }

    // The caption is set last, when the label already has a parent whose font it can be measured
    // in. The 65 x 17 size is only a start that auto-size replaces; the position of 10, 10 is what
    // later checks rely on. A null Parent means the form, which owns the label in either case.
    TLabel* NewLabel(const String& Caption, TWinControl* Parent = nullptr) {
        auto* Label = new TLabel(Form);
        Label->SetBounds(10, 10, 65, 17);
        Label->SetParent(Parent ? Parent : Form);
        Label->SetCaption(Caption);
        return Label;
    }

    TForm* Form = nullptr;
};

// A caption with the accelerator setting it is shown under. Measured goes to LineExtent as literal
// text, so its ampersands are already resolved by hand: "A&&B" becomes "A&B" when accelerators are
// shown and stays as it is when they are not.
struct ShownCaptionCase {
    const char* Caption;
    bool ShowAccelChar;
    const char* Measured; // what the label's width is made of
};

TEST_F(LabelTest, AutoSizeMeasuresTheCaptionAsItShows) {
    const ShownCaptionCase Cases[] = {
        {"Task Button Width:", true, "Task Button Width:"},
        {"&Width", true, "Width"},
        {"&Width", false, "&Width"},
        {"A&&B", true, "A&B"},
        {"A&&B", false, "A&&B"},
        {"", true, " "}, // an empty label keeps the height of a line
    };
    const QSize Line = LineExtent("X", *Form->Font());
    for (const ShownCaptionCase& Case : Cases) {
        SCOPED_TRACE(Case.Caption + std::string(Case.ShowAccelChar ? " shown" : " literal"));
        // Starting from other text makes each case a real change of caption, so a label that
        // failed to measure again would keep the placeholder's width.
        TLabel* Label = NewLabel("placeholder");
        Label->SetShowAccelChar(Case.ShowAccelChar);
        Label->SetCaption(Case.Caption);
        EXPECT_EQ(SizeOf(Label), LineExtent(Case.Measured, *Form->Font()));
        EXPECT_EQ(Label->Height(), Line.height());
        EXPECT_EQ(Label->Left(), 10);
        EXPECT_EQ(Label->Top(), 10);
    }
    TLabel* TwoLines = NewLabel("one\ntwo");
    // The one pixel of slack is for rounding: with a line height of 12.5, Line.height() is 13, but
    // two lines rounded up together are 25, one less than 2 * 13.
    EXPECT_GE(TwoLines->Height(), 2 * Line.height() - 1);
}

TEST_F(LabelTest, FollowsItsOwnFontOrItsParents) {
    auto* Panel = new TPanel(Form);
    Panel->SetParent(Form);
    TLabel* Following = NewLabel("Flat Buttons", Panel);
    TLabel* Own = NewLabel("Flat Buttons", Panel);
    // Giving a label a font of its own also cuts it off from the parent's font, which the next
    // check confirms.
    Own->SetFont(*FontOf("Arial", -27));
    EXPECT_FALSE(Own->ParentFont());
    EXPECT_EQ(SizeOf(Own), LineExtent("Flat Buttons", *FontOf("Arial", -27)));

    // A change of the panel's font must resize the label that follows it without its caption being
    // touched, and must leave the other label alone.
    Panel->SetFont(*FontOf("MS Sans Serif", -16));
    EXPECT_EQ(SizeOf(Following), LineExtent("Flat Buttons", *FontOf("MS Sans Serif", -16)));
    EXPECT_EQ(SizeOf(Own), LineExtent("Flat Buttons", *FontOf("Arial", -27)));

    // Rejoining the parent's font has to measure the label again at once; the captions are equal,
    // so the sizes must be too.
    Own->SetParentFont(true);
    EXPECT_EQ(SizeOf(Own), SizeOf(Following));
}

TEST_F(LabelTest, SizesOnlyWhenAutoSizeAndNotWhileLoading) {
    TLabel* Label = NewLabel("short");
    Label->SetAutoSize(false);
    // NewLabel has already auto-sized the label to "short", so a known size is set again once
    // auto-size is off.
    Label->SetBounds(10, 10, 65, 17);
    Label->SetCaption("a much longer caption");
    EXPECT_EQ(SizeOf(Label), QSize(65, 17));
    // Switching auto-size on measures the caption that is already there; no further change of
    // caption is needed.
    Label->SetAutoSize(true);
    EXPECT_EQ(SizeOf(Label), LineExtent("a much longer caption", *Form->Font()));

    // As a layout stores it: the design size first, then the caption; the label sizes itself
    // once the layout has been applied.
    auto* Loaded = new TLabel(Form);
    detail::BeginLoading(Loaded);
    Loaded->SetBounds(232, 40, 87, 13);
    Loaded->SetParent(Form);
    Loaded->SetCaption("Demo Version: 1.0");
    EXPECT_EQ(SizeOf(Loaded), QSize(87, 13));
    detail::EndLoading(Loaded);
    EXPECT_EQ(SizeOf(Loaded), LineExtent("Demo Version: 1.0", *Form->Font()));
    EXPECT_EQ(Loaded->Left(), 232);

    // A right-justified label keeps its right edge when its width changes, so Left has to move. If
    // the first caption were 80 wide at Left 10, the edge would be at 90, and a 10 wide "w" would
    // have to start at 80.
    TLabel* Right = NewLabel("wide caption");
    Right->SetAlignment(taRightJustify);
    const int RightEdge = Right->Left() + Right->Width();
    Right->SetCaption("w");
    EXPECT_EQ(Right->Left() + Right->Width(), RightEdge);
}

// The child window's two labels against their design sizes (237 x 32 and 87 x 13), measured in
// the faces installed in place of the layout's. The title's design width does not match its
// caption even in the face the layout names (Arial, whose widths the installed face shares), so
// only its height is compared.
TEST_F(LabelTest, DesignedLabelsSizeCloseToTheirDesign) {
    TLabel* Title = NewLabel("RIZErivEva Demo");
    Title->SetFont(*FontOf("Arial", -27));
    TLabel* Version = NewLabel("Demo Version: 1.0");
    EXPECT_NEAR(Title->Height(), 32, 2);
    // The tolerance is an integer division, 87 / 10 = 8, so widths from 79 to 95 pass.
    EXPECT_NEAR(Version->Width(), 87, 87 / 10);
    EXPECT_EQ(Version->Height(), 13);
}

TEST_F(LabelTest, PaintsItsCaptionInTheFontColourOverItsColourOrTheParent) {
    auto* Panel = new TPanel(Form);
    Panel->SetBounds(0, 0, 400, 120);
    // Without a bevel the panel is plain yellow behind the labels, so yellow inside a label's
    // rectangle means that the panel shows through.
    Panel->SetBevelOuter(bvNone);
    Panel->SetColor(clYellow);
    Panel->SetParent(Form);
    const auto Big = FontOf("Arial", -27);
    Big->SetColor(clRed);
    Big->SetStyle(fsBold);

    TLabel* Opaque = NewLabel("M", Panel);
    Opaque->SetFont(*Big);
    Opaque->SetColor(clAqua);
    TLabel* Clear = NewLabel("M", Panel);
    Clear->SetFont(*Big);
    Clear->SetColor(clAqua);
    // This label keeps the same aqua colour as the opaque one; being transparent must be enough to
    // stop it from being painted.
    Clear->SetTransparent(true);
    Clear->SetLeft(100);
    // Equal sizes; the ampersand only underlines.
    TLabel* Plain = NewLabel("W", Panel);
    Plain->SetLeft(200);
    TLabel* Underlined = NewLabel("&W", Panel);
    Underlined->SetLeft(250);
    ASSERT_EQ(SizeOf(Plain), SizeOf(Underlined));

    Form->Show();
    ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    // The panel is grabbed and not the form, because Left and Top of the labels count from the
    // panel and can then be used directly as image coordinates.
    const QImage Image = detail::WidgetOf(Panel)->grab().toImage();
    auto RectOf = [](const TControl* Control) {
        return QRect(Control->Left(), Control->Top(), Control->Width(), Control->Height());
    };

    EXPECT_GT(CountPixels(Image, RectOf(Opaque), Qt::red), 20);
    EXPECT_GT(CountPixels(Image, RectOf(Opaque), Qt::cyan), 20);
    EXPECT_EQ(CountPixels(Image, RectOf(Opaque), Qt::yellow), 0);
    EXPECT_GT(CountPixels(Image, RectOf(Clear), Qt::red), 20);
    EXPECT_EQ(CountPixels(Image, RectOf(Clear), Qt::cyan), 0);
    EXPECT_GT(CountPixels(Image, RectOf(Clear), Qt::yellow), 20);

    // Ink is every pixel in the label's rectangle that is not the panel's yellow: a 10 x 13 label
    // with 100 yellow pixels has 30. Both rectangles have the same area and hold the same letter,
    // so the surplus is the line under it.
    auto Inked = [&](const TControl* Label) {
        return RectOf(Label).width() * RectOf(Label).height() -
               CountPixels(Image, RectOf(Label), Qt::yellow);
    };
    EXPECT_GT(Inked(Underlined), Inked(Plain));
}

} // namespace
