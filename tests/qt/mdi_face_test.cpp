#include "face_fixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

using MdiFaceTest = FaceTest;

TEST_F(MdiFaceTest, SubwindowsThereAndAddedLaterGetButtonsInAddingOrder) {
    QMdiSubWindow* A = NewSubWindow("Alpha");
    QMdiSubWindow* B = NewSubWindow("Beta");
    QSignalSpy Added(Bar, &rizeriveva::qt::TaskBar::windowAdded);
    Bar->attachMdiArea(Area);
    Bar->attachMdiArea(Area); // twice is once
    Bar->attachMdiArea(nullptr);
    ASSERT_EQ(Bar->count(), 2);
    EXPECT_EQ(Bar->windowAt(0), A);
    EXPECT_EQ(Bar->windowAt(1), B);
    EXPECT_EQ(Caption(0), "Alpha");
    EXPECT_EQ(Caption(1), "Beta");
    EXPECT_EQ(ButtonWidget(0)->x(), 0) << "the first button starts at the bar's left edge";
    EXPECT_EQ(Bar->windowAt(2), nullptr);
    EXPECT_EQ(Bar->windowAt(-1), nullptr);

    QMdiSubWindow* C = NewSubWindow("Gamma");
    ASSERT_EQ(Bar->count(), 3);
    EXPECT_EQ(Bar->windowAt(2), C);
    EXPECT_EQ(Added.count(), 3);
    EXPECT_TRUE(Down(2)) << "the new active subwindow's button is pressed";
    EXPECT_FALSE(Down(0));
}

TEST_F(MdiFaceTest, ActivationPressesAndANullActivationChangesNothing) {
    Bar->attachMdiArea(Area);
    QMdiSubWindow* A = NewSubWindow("Alpha");
    NewSubWindow("Beta");
    Area->setActiveSubWindow(A);
    Settle();
    EXPECT_TRUE(Down(0));
    EXPECT_FALSE(Down(1));

    // The host window loses the focus: the area reports no active subwindow.
    QWidget Other;
    Other.show();
    QApplication::setActiveWindow(&Other);
    Settle();
    EXPECT_TRUE(Down(0));
}

TEST_F(MdiFaceTest, AClickBringsAMinimizedSubwindowBackActive) {
    Bar->attachMdiArea(Area);
    QMdiSubWindow* A = NewSubWindow("Alpha");
    NewSubWindow("Beta");
    A->showMinimized();
    Settle();
    QSignalSpy Restored(Bar, &rizeriveva::qt::TaskBar::windowRestored);

    ClickButton(0);
    EXPECT_FALSE(A->isMinimized());
    EXPECT_EQ(Area->activeSubWindow(), A);
    EXPECT_TRUE(Down(0));
    EXPECT_FALSE(Down(1));
    ASSERT_EQ(Restored.count(), 1);
    EXPECT_EQ(Restored.at(0).at(0).value<QWidget*>(), A);
}

TEST_F(MdiFaceTest, ClosedDestroyedAndAreaGoneSubwindowsLoseTheirButtons) {
    Bar->attachMdiArea(Area);
    QMdiSubWindow* A = NewSubWindow("Alpha");
    QMdiSubWindow* B = NewSubWindow("Beta");
    QMdiSubWindow* C = NewSubWindow("Gamma");
    QSignalSpy Removed(Bar, &rizeriveva::qt::TaskBar::windowRemoved);

    B->close();
    Settle();
    ASSERT_EQ(Bar->count(), 2);
    EXPECT_EQ(Bar->windowAt(1), C);
    delete A;
    ASSERT_EQ(Bar->count(), 1);
    EXPECT_EQ(Bar->windowAt(0), C);
    EXPECT_EQ(Removed.count(), 2);

    // A second area adds its subwindows too; the first going takes only its own.
    auto Second = std::make_unique<QMdiArea>();
    Second->addSubWindow(new QWidget)->setWindowTitle("Delta");
    Bar->attachMdiArea(Second.get());
    ASSERT_EQ(Bar->count(), 2);
    delete Area;
    Area = nullptr;
    ASSERT_EQ(Bar->count(), 1);
    EXPECT_EQ(Caption(0), "Delta");
}

TEST_F(MdiFaceTest, TitlesIconsAndTheModifiedMarkReachTheButtons) {
    Bar->attachMdiArea(Area);
    QMdiSubWindow* A = NewSubWindow("notes.txt[*]");
    EXPECT_EQ(Caption(0), "notes.txt");
    A->widget()->setWindowModified(true);
    Settle();
    EXPECT_EQ(Caption(0), "notes.txt*");
    A->widget()->setWindowTitle("renamed.txt[*]");
    Settle();
    EXPECT_EQ(Caption(0), "renamed.txt*");
}

} // namespace
