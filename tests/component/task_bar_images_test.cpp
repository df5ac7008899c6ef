#include "task_bar_fixture.h"

#include <ostream>

using namespace rizeriveva;

namespace {

class TaskBarImagesTest : public TaskBarTest {
protected:
    void SetUp() override {
        TaskBarTest::SetUp();
        Regular = ColourList(Host, {clRed, clGreen, clBlue});
        Hot = ColourList(Host, {clMaroon, clLime, clNavy});
    }

    TImageList* Regular = nullptr;
    TImageList* Hot = nullptr;
};

TEST_F(TaskBarImagesTest, NewButtonTakesBothPicturesOfItsImageIndex) {
    Bar->SetImages(Regular);
    Bar->SetHotImages(Hot);
    Bar->AddButton(NewWindow(), "Window", 1);
    THZTaskButton* Button = Bar->Buttons(0);

    EXPECT_EQ(ShownColour(Button), clGreen);
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), clLime);
    HoverEmptyBar();
    EXPECT_EQ(ShownColour(Button), clGreen);
}

TEST_F(TaskBarImagesTest, ButtonsWithoutListsOrWithAnIndexTheListLacksShowNoPicture) {
    Bar->AddButton(NewWindow(), "No lists", 0);
    EXPECT_TRUE(Bar->Buttons(0)->Glyph()->Empty());

    Bar->SetImages(Regular);
    Bar->AddButton(NewWindow(), "Missing index", 7);
    EXPECT_EQ(ShownColour(Bar->Buttons(1)), clNone);
}

TEST_F(TaskBarImagesTest, ImageIndexesFollowTheirButtonsAfterARemoval) {
    Bar->SetImages(Regular);
    TForm* A = NewWindow("A");
    TForm* B = NewWindow("B");
    TForm* C = NewWindow("C");
    Bar->AddButton(A, "A", 0);
    Bar->AddButton(B, "B", 1);
    Bar->AddButton(C, "C", 2);

    Bar->RemoveButton(B);
    Bar->SetImages(ColourList(Host, {clAqua, clFuchsia, clYellow}));

    EXPECT_EQ(ShownColour(Bar->Buttons(0)), clAqua);
    EXPECT_EQ(ShownColour(Bar->Buttons(1)), clYellow);
}

TEST_F(TaskBarImagesTest, SettingEitherListFetchesBothPicturesAgain) {
    Bar->AddButton(NewWindow(), "Window", 2);
    THZTaskButton* Button = Bar->Buttons(0);

    // Hot pictures without regular ones: none shows until the mouse comes.
    Bar->SetHotImages(Hot);
    EXPECT_TRUE(Button->Glyph()->Empty());
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), clNavy);
    HoverEmptyBar();

    Bar->SetImages(Regular);
    EXPECT_EQ(ShownColour(Button), clBlue);
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), clNavy);
    HoverEmptyBar();

    // An unassigned list yields an empty picture, which replaces the one the button had.
    Bar->SetHotImages(nullptr);
    EXPECT_EQ(ShownColour(Button), clBlue);
    Hover(Button);
    EXPECT_TRUE(Button->Glyph()->Empty());
}

struct ListIndex {
    int Index;
    bool SetsHotImages;
};

std::ostream& operator<<(std::ostream& Out, const ListIndex& Case) {
    return Out << "index " << Case.Index;
}

class ImageListIndexTest : public TaskBarImagesTest,
                           public ::testing::WithParamInterface<ListIndex> {};

TEST_P(ImageListIndexTest, PropertyIndexTellsTheListsApart) {
    Bar->SetImageList(GetParam().Index, Regular);
    EXPECT_EQ(Bar->HotImages(), GetParam().SetsHotImages ? Regular : nullptr);
    EXPECT_EQ(Bar->Images(), GetParam().SetsHotImages ? nullptr : Regular);
}

INSTANTIATE_TEST_SUITE_P(Indexes, ImageListIndexTest,
                         ::testing::Values(ListIndex{0, true}, ListIndex{1, false},
                                           ListIndex{2, false}, ListIndex{-1, false}));

TEST_F(TaskBarImagesTest, UseHotGlyphsOffChangesNoPictureShownNow) {
    Bar->SetImages(Regular);
    Bar->SetHotImages(Hot);
    Bar->AddButton(NewWindow(), "Window", 0);
    THZTaskButton* Button = Bar->Buttons(0);
    Hover(Button);
    ASSERT_EQ(ShownColour(Button), clMaroon);

    Bar->SetUseHotGlyphs(false);
    EXPECT_EQ(ShownColour(Button), clMaroon);
    HoverEmptyBar();
    EXPECT_EQ(ShownColour(Button), clMaroon);
    Hover(Button);
    EXPECT_EQ(ShownColour(Button), clMaroon);
}

} // namespace
