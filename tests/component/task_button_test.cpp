/*
 * Tests one task button away from its bar: its starting settings, which of its two pictures shows,
 * and whether it depends on the caller's bitmaps. Most tests build the button on a bare panel,
 * move the mouse onto it and off again, and read back the colour that shows. As the pictures are
 * plain colours, that colour tells which picture is in use. The mouse events do the swapping, so
 * the order of hovering, leaving and setter calls is what the tests vary.
 */
#include "task_bar_fixture.h"

#include <ostream>

using namespace rizeriveva;

namespace {

// Four different colours, so one reading tells both which kind of picture shows and whether it
// comes from the first pair or the replacement pair.
constexpr TColor Regular = clRed;
constexpr TColor Hot = clLime;
constexpr TColor OtherRegular = clBlue;
constexpr TColor OtherHot = clYellow;

// Task buttons made directly, on a panel of their own, for a window that is never shown.
class TaskButtonTest : public TaskBarTest {
protected:
    void SetUp() override {
        TaskBarTest::SetUp();
        Strip = new TPanel(Host);
        // Aligned to the top, the panel takes the host's width, which leaves bare panel to the
        // right of the button for Leave to move onto.
        Strip->SetAlign(alTop);
        Strip->SetParent(Host);
        Window = NewWindow();
    }

    // The button covers 10 to 130 across the panel. The parent is set here because
    // CreateTaskButton leaves it null.
    THZTaskButton* Make(const TBitmap* ARegular, const TBitmap* AHot, bool Flat = true,
                        bool UseHot = true) {
        auto* Button = THZTaskButton::CreateTaskButton(Host, Window, 10, "Caption", ARegular, AHot,
                                                       Flat, UseHot);
        Button->SetParent(Strip);
        Button->SetWidth(120);
        return Button;
    }
    THZTaskButton* MakeWithBoth(bool Flat = true, bool UseHot = true) {
        // The temporary bitmaps die as soon as Make returns, so this works only because the button
        // copies them.
        return Make(SolidPicture(Regular).get(), SolidPicture(Hot).get(), Flat, UseHot);
    }
    void Leave() { MouseMove(Strip, QPoint(Strip->Width() - 4, 4)); }

    TPanel* Strip = nullptr;
    TForm* Window = nullptr;
};

TEST_F(TaskButtonTest, StartsWithTheSettingsThatTheBarReliesOn) {
    // Made without the helper, which would set a parent and a width and so hide the starting
    // values.
    THZTaskButton* Button = THZTaskButton::CreateTaskButton(
        Host, Window, 37, "&Child A", SolidPicture(Regular).get(), nullptr, false, true);

    EXPECT_EQ(Button->Form(), Window);
    EXPECT_EQ(Button->Owner(), Host);
    EXPECT_EQ(Button->Parent(), nullptr);
    EXPECT_EQ(Button->Caption(), "&Child A");
    EXPECT_EQ(Button->Left(), 37);
    EXPECT_EQ(Button->Top(), 0);
    EXPECT_EQ(Button->Width(), 23);
    EXPECT_EQ(Button->Height(), 22);
    EXPECT_FALSE(Button->Flat());
    EXPECT_TRUE(Button->UseHotGlyph());
    // A nonzero group with AllowAllUp off makes the buttons a choice of one: pressing one raises
    // the others, and a click on the pressed one leaves it down.
    EXPECT_EQ(Button->GroupIndex(), 1);
    EXPECT_FALSE(Button->AllowAllUp());
    EXPECT_FALSE(Button->Down());
    EXPECT_TRUE(Button->ParentShowHint());
    EXPECT_EQ(Button->Hint(), "");
    EXPECT_EQ(Button->NumGlyphs(), 1);
    EXPECT_EQ(Button->Layout(), blGlyphLeft);
    EXPECT_EQ(Button->Margin(), -1);
    EXPECT_EQ(Button->Spacing(), 4);
    EXPECT_TRUE(Button->Transparent());
    EXPECT_TRUE(Button->ParentFont());
    EXPECT_EQ(ShownColour(Button), Regular);
}

TEST_F(TaskButtonTest, ShowHintFollowsTheParent) {
    THZTaskButton* Button = MakeWithBoth();
    Strip->SetShowHint(true);
    EXPECT_TRUE(Button->ShowHint());
    Strip->SetShowHint(false);
    EXPECT_FALSE(Button->ShowHint());
}

struct LookAndFlag {
    bool Flat;
    bool UseHot;
};

std::ostream& operator<<(std::ostream& Out, const LookAndFlag& Case) {
    return Out << (Case.Flat ? "flat" : "raised") << (Case.UseHot ? ", hot on" : ", hot off");
}

class PictureStateTest : public TaskButtonTest,
                         public ::testing::WithParamInterface<LookAndFlag> {};

TEST_P(PictureStateTest, EnterAndLeaveSwapPicturesOnlyWhileTheFlagIsSet) {
    const LookAndFlag Case = GetParam();
    THZTaskButton* Button = MakeWithBoth(Case.Flat, Case.UseHot);
    EXPECT_EQ(ShownColour(Button), Regular);

    Hover(Button);
    // Flat has no say in this: a raised button with the flag on turns to Hot just as a flat one
    // does.
    EXPECT_EQ(ShownColour(Button), Case.UseHot ? Hot : Regular);
    Hover(Button); // a second enter changes nothing that shows
    EXPECT_EQ(ShownColour(Button), Case.UseHot ? Hot : Regular);

    Leave();
    EXPECT_EQ(ShownColour(Button), Regular);
}

INSTANTIATE_TEST_SUITE_P(AllLooks, PictureStateTest,
                         ::testing::Values(LookAndFlag{true, true}, LookAndFlag{false, true},
                                           LookAndFlag{true, false}, LookAndFlag{false, false}));

TEST_F(TaskButtonTest, MissingPicturesShowAsNone) {
    THZTaskButton* NoRegular = Make(nullptr, SolidPicture(Hot).get());
    EXPECT_TRUE(NoRegular->Glyph()->Empty());
    Hover(NoRegular);
    EXPECT_EQ(ShownColour(NoRegular), Hot);
    Leave();
    EXPECT_TRUE(NoRegular->Glyph()->Empty());

    THZTaskButton* NoHot = Make(SolidPicture(Regular).get(), nullptr);
    Hover(NoHot);
    // A missing hot picture does not fall back on the regular one; the button shows no picture
    // until the mouse leaves.
    EXPECT_TRUE(NoHot->Glyph()->Empty());
    Leave();
    EXPECT_EQ(ShownColour(NoHot), Regular);
}

TEST_F(TaskButtonTest, HotPictureStaysWhenTheFlagIsClearedWhileItShows) {
    THZTaskButton* Button = MakeWithBoth();
    Hover(Button);
    Button->SetUseHotGlyph(false);
    EXPECT_EQ(ShownColour(Button), Hot);
    // Leaving obeys the flag as entering does, so with the flag off nothing puts the regular
    // picture back.
    Leave();
    EXPECT_EQ(ShownColour(Button), Hot);

    Button->SetUseHotGlyph(true);
    Hover(Button);
    Leave();
    EXPECT_EQ(ShownColour(Button), Regular);
}

TEST_F(TaskButtonTest, SetGlyphsEndsAStrandedHotPicture) {
    THZTaskButton* Button = MakeWithBoth();
    Hover(Button);
    Button->SetUseHotGlyph(false);
    Leave();
    // New pictures show the regular one at once, without a mouse event and with the flag still
    // off.
    Button->SetGlyphs(SolidPicture(OtherRegular).get(), nullptr);
    EXPECT_EQ(ShownColour(Button), OtherRegular);
}

TEST_F(TaskButtonTest, SetGlyphsWhileHoveredShowsTheNewRegularPictureUntilTheNextEnter) {
    THZTaskButton* Button = MakeWithBoth();
    Hover(Button);
    ASSERT_EQ(ShownColour(Button), Hot);

    Button->SetGlyphs(SolidPicture(OtherRegular).get(), SolidPicture(OtherHot).get());
    // The mouse is still on the button, but only an enter brings the hot picture, so OtherHot
    // waits for the next one.
    EXPECT_EQ(ShownColour(Button), OtherRegular);
    Leave();
    EXPECT_EQ(ShownColour(Button), OtherRegular);
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), OtherHot);
}

TEST_F(TaskButtonTest, SetGlyphsReplacesOnlyThePicturesGiven) {
    THZTaskButton* Button = MakeWithBoth();
    // Null means keep the stored picture, so this call leaves both as they were.
    Button->SetGlyphs(nullptr, nullptr);
    EXPECT_EQ(ShownColour(Button), Regular);
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), Hot);
    Leave();

    Button->SetGlyphs(nullptr, SolidPicture(OtherHot).get());
    EXPECT_EQ(ShownColour(Button), Regular);
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), OtherHot);

    // An empty picture is a picture: it replaces the stored one.
    Button->SetGlyphs(std::make_unique<TBitmap>().get(), nullptr);
    EXPECT_TRUE(Button->Glyph()->Empty());
}

TEST_F(TaskButtonTest, KeepsItsOwnCopiesOfTheCallersPictures) {
    auto CallersRegular = SolidPicture(Regular);
    auto CallersHot = SolidPicture(Hot);
    THZTaskButton* Button = Make(CallersRegular.get(), CallersHot.get());
    // The caller refills one and frees the other at once, as the bar does between buttons.
    CallersRegular->SetPixel(8, 8, OtherRegular);
    CallersHot.reset();
    EXPECT_EQ(ShownColour(Button), Regular);
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), Hot);
    Leave();

    auto NewRegular = SolidPicture(OtherRegular);
    auto NewHot = SolidPicture(OtherHot);
    Button->SetGlyphs(NewRegular.get(), NewHot.get());
    // SetGlyphs copies as creation does: neither this change nor the freed bitmap below reaches
    // the button.
    NewRegular->SetPixel(8, 8, Regular);
    NewHot.reset();
    EXPECT_EQ(ShownColour(Button), OtherRegular);
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), OtherHot);
}

} // namespace
