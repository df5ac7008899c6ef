#include "gui_test.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/buttons/SpeedButtonLook.h>

#include <ostream>

using namespace rizeriveva;

namespace {

constexpr auto None = TButtonFrame::None;
constexpr auto Push = TButtonFrame::PushButton;
constexpr auto PushIn = TButtonFrame::PushButtonPressed;
constexpr auto ThinUp = TButtonFrame::ThinRaised;
constexpr auto ThinIn = TButtonFrame::ThinSunken;

struct LookCase {
    TSpeedButtonLookInput In;
    TSpeedButtonLook Out;
};

void PrintTo(const LookCase& Case, std::ostream* Out) {
    static const char* States[] = {"up", "disabled", "held", "down"};
    *Out << (Case.In.Flat ? "flat" : "raised")
         << (Case.In.Transparent ? " transparent " : " opaque ") << States[Case.In.State]
         << (Case.In.Hovered ? " hovered" : "");
}

// {Flat, Transparent, State, Hovered} -> {Frame, FillFace, Checkerboard, ContentOffset}
const LookCase kLooks[] = {
    // A raised button is a standard push button, pushed in while held or down; hovering
    // changes nothing.
    {{false, true, bsUp, false}, {Push, true, false, 0}},
    {{false, true, bsUp, true}, {Push, true, false, 0}},
    {{false, true, bsDown, true}, {PushIn, true, false, 1}},
    {{false, true, bsExclusive, false}, {PushIn, true, true, 1}},
    {{false, true, bsExclusive, true}, {PushIn, true, true, 1}},
    {{false, true, bsDisabled, false}, {Push, true, false, 0}},
    // A flat one has no border and shows its parent through its face, a thin raised border while
    // hovered, a thin sunken one while held or down; down, it is checkered unless hovered.
    {{true, true, bsUp, false}, {None, false, false, 0}},
    {{true, true, bsUp, true}, {ThinUp, false, false, 0}},
    {{true, true, bsDown, true}, {ThinIn, false, false, 1}},
    {{true, true, bsDown, false}, {ThinIn, false, false, 1}},
    {{true, true, bsExclusive, false}, {ThinIn, false, true, 1}},
    {{true, true, bsExclusive, true}, {ThinIn, false, false, 1}},
    {{true, true, bsDisabled, false}, {None, false, false, 0}},
    // Not transparent, a flat button paints its face.
    {{true, false, bsUp, false}, {None, true, false, 0}},
    {{true, false, bsExclusive, false}, {ThinIn, true, true, 1}},
};

class SpeedButtonLookTable : public ::testing::TestWithParam<LookCase> {};

TEST_P(SpeedButtonLookTable, StateToLook) {
    EXPECT_EQ(SpeedButtonLook(GetParam().In), GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(SpeedButtonLook, SpeedButtonLookTable, ::testing::ValuesIn(kLooks));

struct ContentCase {
    const char* Name;
    int Width;
    TPoint Glyph;
    TPoint Text;
    TSpeedButtonContent Expected;
    int Offset = 0;
    TButtonLayout Layout = blGlyphLeft;
    int Margin = -1;
};

void PrintTo(const ContentCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

constexpr TPoint kGlyph{16, 16};
constexpr TPoint kCaption{40, 13};
constexpr TPoint kNone{0, 0};

// A button 22 high, by default with the picture left of the caption, margin -1, spacing 4.
// Expected: {picture origin, caption origin, room for the caption}.
const ContentCase kContents[] = {
    // 16 + 4 + 40 = 60 wide, centred: (100 - 60) / 2 = 20; each centred vertically.
    {"PictureBesideCaptionCentredTogether", 100, kGlyph, kCaption, {{20, 3}, {40, 4}, 40}},
    {"PressedOrDownShiftsBothByOnePixel", 100, kGlyph, kCaption, {{21, 4}, {41, 5}, 40}, 1},
    {"NoCaptionCentresThePictureAlone", 100, kGlyph, kNone, {{42, 3}, {58, 11}, 0}},
    {"NoPictureCentresTheCaptionAlone", 100, kNone, kCaption, {{50, 11}, {30, 4}, 40}},
    // Content that does not fit starts at the edge; the caption gets what the picture leaves,
    // less 3 pixels of padding wherever no picture stands beside it.
    {"JustFittingFillsTheButton", 60, kGlyph, kCaption, {{0, 3}, {20, 4}, 40}},
    {"OnePixelShortCutsTheCaption", 59, kGlyph, kCaption, {{0, 3}, {20, 4}, 36}},
    {"NarrowCutsTheCaption", 50, kGlyph, kCaption, {{0, 3}, {20, 4}, 27}},
    {"NarrowPressedStillShifts", 50, kGlyph, kCaption, {{1, 4}, {21, 5}, 27}, 1},
    {"NarrowCaptionAloneKeepsPaddingOnBothSides", 30, kNone, kCaption, {{15, 11}, {3, 4}, 24}},
    {"NoRoomBesideThePictureDropsTheCaption", 18, kGlyph, kCaption, {{0, 3}, {20, 4}, 0}},
    {"NarrowerThanThePictureShowsItsLeftPart", 10, kGlyph, kCaption, {{0, 3}, {20, 4}, 0}},
    {"NoWidthAtAll", 0, kGlyph, kCaption, {{0, 3}, {20, 4}, 0}},
    // The same from the other edge, and with a margin that the button cannot give.
    {"PictureRightCutsTheCaptionOnItsLeft",
     50,
     kGlyph,
     kCaption,
     {{34, 3}, {3, 4}, 27},
     0,
     blGlyphRight},
    {"PictureRightNarrowerThanThePicture",
     10,
     kGlyph,
     kCaption,
     {{-6, 3}, {-20, 4}, 0},
     0,
     blGlyphRight},
    {"MarginKeepsThePictureInside", 20, kGlyph, kCaption, {{4, 3}, {24, 4}, 0}, 0, blGlyphLeft, 10},
    // Above its caption, the caption gets the button's width, less the padding on both sides,
    // and is centred in it.
    {"PictureAboveCutsTheCaptionToTheWidth",
     30,
     kGlyph,
     kCaption,
     {{7, 0}, {3, 20}, 24},
     0,
     blGlyphTop},
};

class SpeedButtonContentLayout : public ::testing::TestWithParam<ContentCase> {};

TEST_P(SpeedButtonContentLayout, PlacesPictureAndCaption) {
    const ContentCase& Case = GetParam();
    const TSpeedButtonContent Content = LayoutSpeedButtonContent(
        Case.Width, 22, Case.Glyph, Case.Text, Case.Layout, Case.Margin, 4, Case.Offset);
    if (Case.Glyph.X > 0) {
        EXPECT_EQ(Content.GlyphOrigin, Case.Expected.GlyphOrigin);
    }
    if (Case.Text.X > 0 && Case.Expected.TextWidth > 0) {
        EXPECT_EQ(Content.TextOrigin, Case.Expected.TextOrigin);
    }
    EXPECT_EQ(Content.TextWidth, Case.Expected.TextWidth);
}

INSTANTIATE_TEST_SUITE_P(SpeedButtonLook, SpeedButtonContentLayout, ::testing::ValuesIn(kContents),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// What a task button takes from the speed button without setting it.
TEST(SpeedButtonDefaults, AreThoseATaskButtonReliesOn) {
    TSpeedButton Button(nullptr);
    EXPECT_EQ(Button.BoundsRect(), (TRect{0, 0, 23, 22}));
    EXPECT_FALSE(Button.AllowAllUp());
    EXPECT_FALSE(Button.Down());
    EXPECT_EQ(Button.NumGlyphs(), 1);
    EXPECT_EQ(Button.Layout(), blGlyphLeft);
    EXPECT_EQ(Button.Margin(), -1);
    EXPECT_EQ(Button.Spacing(), 4);
    EXPECT_TRUE(Button.Transparent());
    EXPECT_TRUE(Button.ParentFont());
    EXPECT_TRUE(Button.ParentShowHint());
    EXPECT_TRUE(Button.Glyph()->Empty());
}

} // namespace
