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
    TPoint Glyph;
    TPoint Text;
    int Offset;
    TSpeedButtonContent Expected;
};

void PrintTo(const ContentCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// A 100 x 22 button with the default layout: picture left of the caption, margin -1, spacing 4.
const ContentCase kContents[] = {
    // 16 + 4 + 40 = 60 wide, centred: (100 - 60) / 2 = 20; each centred vertically.
    {"PictureBesideCaptionCentredTogether", {16, 16}, {40, 13}, 0, {{20, 3}, {40, 4}}},
    {"PressedOrDownShiftsBothByOnePixel", {16, 16}, {40, 13}, 1, {{21, 4}, {41, 5}}},
    {"NoCaptionCentresThePictureAlone", {16, 16}, {0, 0}, 0, {{42, 3}, {58, 11}}},
    {"NoPictureCentresTheCaptionAlone", {0, 0}, {40, 13}, 0, {{50, 11}, {30, 4}}},
};

class SpeedButtonContentLayout : public ::testing::TestWithParam<ContentCase> {};

TEST_P(SpeedButtonContentLayout, PlacesPictureAndCaption) {
    const ContentCase& Case = GetParam();
    const TSpeedButtonContent Content =
        LayoutSpeedButtonContent(100, 22, Case.Glyph, Case.Text, blGlyphLeft, -1, 4, Case.Offset);
    if (Case.Glyph.X > 0)
        EXPECT_EQ(Content.GlyphOrigin, Case.Expected.GlyphOrigin);
    if (Case.Text.X > 0)
        EXPECT_EQ(Content.TextOrigin, Case.Expected.TextOrigin);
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
