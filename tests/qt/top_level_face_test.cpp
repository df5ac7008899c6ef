#include "face_fixture.h"

#include <rizeriveva/component/HZTaskBar.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

using TopLevelFaceTest = FaceTest;

QIcon TwoColourIcon(QColor Regular, QColor Hot) {
    QIcon Icon;
    QPixmap Picture(16, 16);
    Picture.fill(Regular);
    Icon.addPixmap(Picture, QIcon::Normal);
    Picture.fill(Hot);
    Icon.addPixmap(Picture, QIcon::Active);
    return Icon;
}

TEST_F(TopLevelFaceTest, WindowsRegisterByReferenceOnceEach) {
    QWidget* A = NewTopLevel("Alpha");
    QWidget* B = NewTopLevel("Beta");
    QSignalSpy Added(Bar, &rizeriveva::qt::TaskBar::windowAdded);
    Bar->addWindow(A);
    Bar->addWindow(B, {}, "Given");
    Bar->addWindow(A); // one button per window
    ASSERT_EQ(Bar->count(), 2);
    EXPECT_EQ(Caption(0), "Alpha");
    EXPECT_EQ(Caption(1), "Given");
    EXPECT_EQ(Added.count(), 2);

    // A given caption stays; a followed title changes with the window's.
    A->setWindowTitle("Alpha 2");
    B->setWindowTitle("Beta 2");
    EXPECT_EQ(Caption(0), "Alpha 2");
    EXPECT_EQ(Caption(1), "Given");
}

TEST_F(TopLevelFaceTest, BadInputsAreIgnoredWithAWarning) {
    QWidget* A = NewTopLevel("Alpha");
    auto* Child = new QWidget(A);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("addWindow: no window given"));
    Bar->addWindow(nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("addWindow: not a window"));
    Bar->addWindow(Child);
    Bar->removeWindow(nullptr);
    Bar->removeWindow(A); // never registered
    EXPECT_EQ(Bar->count(), 0);
}

TEST_F(TopLevelFaceTest, RemovedDestroyedAndClosedWindowsLoseTheirButtons) {
    QWidget* A = NewTopLevel("Alpha");
    QWidget* B = NewTopLevel("Beta");
    QWidget* C = NewTopLevel("Gamma");
    QWidget* D = NewTopLevel("Delta");
    for (QWidget* Window : {A, B, C, D})
        Bar->addWindow(Window);
    QSignalSpy Removed(Bar, &rizeriveva::qt::TaskBar::windowRemoved);

    Bar->removeWindow(B);
    EXPECT_EQ(Bar->count(), 3);
    TopLevels[2].reset(); // C destroyed without removeWindow
    EXPECT_EQ(Bar->count(), 2);
    D->close();
    Settle();
    ASSERT_EQ(Bar->count(), 1);
    EXPECT_EQ(Bar->windowAt(0), A);
    ASSERT_EQ(Removed.count(), 3);
    EXPECT_EQ(Removed.at(0).at(0).value<QWidget*>(), B);
    EXPECT_FALSE(B->isHidden()) << "the window itself stays as it was";

    // A window that its owner refuses to close keeps its button.
    class Stubborn : public QWidget {
        void closeEvent(QCloseEvent* Event) override { Event->ignore(); }
    } Kept;
    Kept.show();
    Bar->addWindow(&Kept);
    Kept.close();
    Settle();
    EXPECT_EQ(Bar->count(), 2);
}

TEST_F(TopLevelFaceTest, AClickRestoresAMinimizedWindowAndItsActivationPresses) {
    QWidget* A = NewTopLevel("Alpha");
    QWidget* B = NewTopLevel("Beta");
    Bar->addWindow(A);
    Bar->addWindow(B);
    A->showMinimized();
    Settle();
    QSignalSpy Restored(Bar, &rizeriveva::qt::TaskBar::windowRestored);

    ClickButton(0);
    EXPECT_FALSE(A->isMinimized());
    EXPECT_TRUE(A->isVisible());
    EXPECT_TRUE(Down(0));
    EXPECT_EQ(Restored.count(), 1);

    QApplication::setActiveWindow(B);
    Settle();
    EXPECT_TRUE(Down(1));
    EXPECT_FALSE(Down(0));
}

TEST_F(TopLevelFaceTest, TheIconsNormalAndActivePixmapsAreTheRegularAndHotPictures) {
    QWidget* A = NewTopLevel("Alpha");
    QWidget* B = NewTopLevel("Beta");
    Bar->addWindow(A, TwoColourIcon(Qt::red, Qt::blue));
    B->setWindowIcon(TwoColourIcon(Qt::green, Qt::green));
    Bar->addWindow(B);
    auto Shows = [this](int Index, QColor Colour) {
        const QImage Image = ButtonWidget(Index)->grab().toImage();
        int Count = 0;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                Count += Image.pixelColor(X, Y) == Colour;
        return Count >= 16 * 16;
    };
    EXPECT_TRUE(Shows(0, Qt::red));
    EXPECT_TRUE(Shows(1, Qt::green));
    QTest::mouseMove(ButtonWidget(0));
    Settle();
    EXPECT_TRUE(Shows(0, Qt::blue)) << "the hot picture under the mouse";

    // The window's own icon is followed; a given one stays.
    B->setWindowIcon(TwoColourIcon(Qt::yellow, Qt::yellow));
    A->setWindowIcon(TwoColourIcon(Qt::yellow, Qt::yellow));
    QTest::mouseMove(Bar, QPoint(Bar->width() - 2, 2));
    Settle();
    EXPECT_TRUE(Shows(1, Qt::yellow));
    EXPECT_TRUE(Shows(0, Qt::red));
}

} // namespace
