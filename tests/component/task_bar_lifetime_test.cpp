/*
 * Checks that the bar lets go of windows, buttons and image lists that are destroyed without a
 * call telling it so, and that it can itself be destroyed first. The tests fill the bar, end one
 * object by delete or by a close that frees, then read back slots, image indexes and positions.
 * Owners vary because a component without an owner has nobody to pass the news on. A removal
 * closes the slot at once but moves no remaining button until the next arrangement.
 */
#include "task_bar_fixture.h"

#include <memory>
#include <ostream>
#include <vector>

using namespace rizeriveva;

namespace {

class TaskBarLifetimeTest : public TaskBarTest {
protected:
    // The base SetUp has to run first, since Bar and NewWindow come from it. Image indexes equal
    // the slots here, so after the middle button goes, index 2 in slot 1 proves that the image
    // moved along with its button.
    void SetUp() override {
        TaskBarTest::SetUp();
        A = NewWindow("A");
        B = NewWindow("B");
        C = NewWindow("C");
        Bar->AddButton(A, "A", 0);
        Bar->AddButton(B, "B", 1);
        Bar->AddButton(C, "C", 2);
    }

    // A test that deletes one of these windows must not use its pointer afterwards, as nothing
    // resets it.
    TForm* A = nullptr;
    TForm* B = nullptr;
    TForm* C = nullptr;
};

enum class Ending { Deleted, Released };

struct EndingCase {
    Ending How;
    bool OwnedByTheApplication; // else nobody tells the bar's owner about it
};

std::ostream& operator<<(std::ostream& Out, const EndingCase& Case) {
    return Out << (Case.How == Ending::Deleted ? "deleted" : "released")
               << (Case.OwnedByTheApplication ? ", owned by the application" : ", owned by nobody");
}

// Built on TaskBarTest directly, so the bar starts empty and the test chooses the order of its
// buttons.
class WindowEndingTest : public TaskBarTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(WindowEndingTest, WindowDestroyedWithoutRemoveButtonLosesItsButtonsOnEveryBar) {
    const EndingCase Case = GetParam();
    TForm* A = NewWindow("A");
    // NewWindow takes no owner, so this form is made by hand, including the AfterConstruction
    // call.
    auto* Ending = new TForm(Case.OwnedByTheApplication ? Application : nullptr);
    Ending->AfterConstruction();
    TForm* C = NewWindow("C");
    auto* Second = new RIZErivEva(Host);
    Second->SetParent(Host);
    Second->AddButton(Ending, "Ending", 1);
    Bar->AddButton(A, "A", 0);
    Bar->AddButton(Ending, "Ending", 1);
    Bar->AddButton(C, "C", 2);
    Bar->AddButton(Ending, "Ending again", 1);

    // The local variable Ending hides the enum of that name, but C++ ignores variables when it
    // looks up a name before "::", so Ending::Deleted still means the enum.
    if (Case.How == Ending::Deleted) {
        delete Ending;
    } else {
        Ending->OnClose = [](TObject*, TCloseAction& Action) {
            Action = caFree;
        };
        Ending->Close();
    }
    // A released window need not be gone when Close returns, hence the wait. Of the four buttons,
    // both of the ending window's must go, which leaves 2.
    ASSERT_TRUE(WaitFor([&] { return Bar->ButtonCount() == 2; }));

    EXPECT_EQ(Bar->Buttons(0)->Form(), A);
    EXPECT_EQ(Bar->Buttons(1)->Form(), C);
    EXPECT_EQ(Bar->ImageIndexes(1), 2);
    EXPECT_EQ(Bar->ControlCount(), 2);
    // Taken off as RemoveButton does: the rest wait for the next arrangement.
    EXPECT_EQ(ButtonLefts(), (std::vector<int>{0, 2 * BarWidth / 4}));
    EXPECT_EQ(Second->ButtonCount(), 0);

    // A click on C's button shows that the surviving buttons still work after their neighbours
    // went.
    MouseClick(Bar->Buttons(1));
    EXPECT_TRUE(Bar->Buttons(1)->Down());
}

INSTANTIATE_TEST_SUITE_P(Endings, WindowEndingTest,
                         ::testing::Values(EndingCase{Ending::Deleted, true},
                                           EndingCase{Ending::Released, true},
                                           EndingCase{Ending::Deleted, false},
                                           EndingCase{Ending::Released, false}));

TEST_F(TaskBarLifetimeTest, OtherComponentsGoingOrWindowsChangingOwnersChangeNothing) {
    delete NewWindow("Unregistered");
    delete new TPanel(Host);
    delete new TImageList(Host);
    // A change of owner tells everyone the window left its old owner; it is still there.
    Host->InsertComponent(B);
    ASSERT_EQ(B->Owner(), Host);

    EXPECT_EQ(Bar->ButtonCount(), 3);
    EXPECT_EQ(Bar->Buttons(1)->Form(), B);
}

TEST_F(TaskBarLifetimeTest, WindowsAndListsThatChangedOwnersAreStillWatched) {
    auto Keeper = std::make_unique<TComponent>(nullptr);
    TImageList* List = ColourList(Host, {clRed});
    Bar->SetImages(List);
    // Both objects move to an owner that the bar has no tie to, and deleting them must still reach
    // the bar.
    Keeper->InsertComponent(B);
    Keeper->InsertComponent(List);
    ASSERT_EQ(Bar->ButtonCount(), 3);

    delete B;
    delete List;

    EXPECT_EQ(Bar->ButtonCount(), 2);
    EXPECT_EQ(Bar->Images(), nullptr);
}

TEST_F(TaskBarLifetimeTest, ButtonFreedBySomeoneElseLeavesItsSlot) {
    // Here the button dies and its window lives on. C moves from slot 2 to slot 1, and the new
    // width then puts the two buttons at 0 and 100.
    delete Bar->Buttons(1);

    ASSERT_EQ(Bar->ButtonCount(), 2);
    EXPECT_EQ(Bar->Buttons(0)->Form(), A);
    EXPECT_EQ(Bar->Buttons(1)->Form(), C);
    EXPECT_EQ(Bar->ImageIndexes(1), 2);
    Bar->SetButtonWidth(100);
    EXPECT_EQ(ButtonLefts(), (std::vector<int>{0, 100}));
}

TEST_F(TaskBarLifetimeTest, BarFreedBeforeItsWindowsLeavesThemIntact) {
    delete Bar;
    // Keeps the fixture from holding a pointer to the deleted bar. Deleting B next must not reach
    // that bar either.
    Bar = nullptr;
    delete B;
    A->Show();
    EXPECT_TRUE(A->Showing());
}

enum class ListOwner { Host, OtherForm, Nobody };

std::ostream& operator<<(std::ostream& Out, ListOwner Case) {
    static const char* const Names[] = {"owned by the bar's form", "owned by another form",
                                        "owned by nobody"};
    // The enum value is the index, so Names must keep the order of ListOwner.
    return Out << Names[static_cast<int>(Case)];
}

class ImageListEndingTest : public TaskBarLifetimeTest,
                            public ::testing::WithParamInterface<ListOwner> {
protected:
    // For OtherForm each call makes a new window, so the three lists of the test get three
    // different holders.
    TComponent* OwnerFor(ListOwner Case) {
        switch (Case) {
        case ListOwner::Host:
            return Host;
        case ListOwner::OtherForm:
            return NewWindow("Holder");
        case ListOwner::Nobody:
            break;
        }
        return nullptr;
    }
};

TEST_P(ImageListEndingTest, DestroyedImageListIsDropped) {
    TImageList* Both = ColourList(OwnerFor(GetParam()), {clRed, clGreen, clBlue});
    TImageList* Kept = ColourList(OwnerFor(GetParam()), {clAqua, clFuchsia, clYellow});
    TImageList* Replaced = ColourList(OwnerFor(GetParam()), {clBlack});
    Bar->SetImages(Replaced);
    Bar->SetImages(Both);
    Bar->SetHotImages(Both);

    delete Both;
    EXPECT_EQ(Bar->Images(), nullptr);
    EXPECT_EQ(Bar->HotImages(), nullptr);

    Bar->SetImages(Kept);
    // Replaced was set and then superseded. Its end must leave the current list, Kept, in place.
    delete Replaced;
    EXPECT_EQ(Bar->Images(), Kept);
    Bar->AddButton(NewWindow("D"), "D", 1);
    // D has image index 1, and the second colour of Kept is fuchsia. With A, B and C before it, D
    // sits in slot 3.
    EXPECT_EQ(ShownColour(Bar->Buttons(3)), clFuchsia);
    // Without an owner nobody else frees this list.
    if (GetParam() == ListOwner::Nobody)
        delete Kept;
}

INSTANTIATE_TEST_SUITE_P(Owners, ImageListEndingTest,
                         ::testing::Values(ListOwner::Host, ListOwner::OtherForm,
                                           ListOwner::Nobody));

} // namespace
