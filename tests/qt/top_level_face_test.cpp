#include "face_fixture.h"

#include <rizeriveva/component/HZTaskBar.h>

#include <QPainter>
#include <QPlainTextEdit>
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

// A text field filling Window, holding the focus while Window is active, as a user working in
// it has it.
QPlainTextEdit* FieldIn(QWidget* Window) {
    auto* Field = new QPlainTextEdit(Window);
    Field->resize(Window->size());
    Field->show();
    Field->setFocus();
    return Field;
}

// Window becomes the active one, and Alt with Key is pressed in Field as a user types it.
void PressAlt(QWidget* Window, QWidget* Field, Qt::Key Key) {
    QApplication::setActiveWindow(Window);
    QTest::keyClick(Field, Key, Qt::AltModifier);
    QApplication::processEvents();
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

// The buttons' keys reach the bar from every window it serves, never typed into it, and Alt+0
// leads back to the window that holds the bar; the keys that assistive tools announce stay the
// buttons' own.
TEST_F(TopLevelFaceTest, TheKeysWorkFromEveryServedWindowAndAltZeroLeadsHome) {
    QWidget* A = NewTopLevel("Alpha");
    QWidget* B = NewTopLevel("Beta");
    QPlainTextEdit* InA = FieldIn(A);
    QPlainTextEdit* InB = FieldIn(B);
    Bar->addWindow(A);
    Bar->addWindow(B);
    // The window that holds the bar, registered too, keeps its keys once: twice, Qt would run
    // neither.
    Bar->addWindow(Host.get());
    QSignalSpy Restored(Bar, &rizeriveva::qt::TaskBar::windowRestored);

    QApplication::setActiveWindow(A);
    QTest::keyClicks(InA, "ab");
    PressAlt(A, InA, Qt::Key_2);
    EXPECT_EQ(QApplication::activeWindow(), B);
    EXPECT_TRUE(Down(1));
    PressAlt(B, InB, Qt::Key_1);
    EXPECT_EQ(QApplication::activeWindow(), A);
    EXPECT_TRUE(Down(0));
    PressAlt(A, InA, Qt::Key_3);
    EXPECT_TRUE(Down(2)) << "the window holding the bar, by its own button";
    EXPECT_EQ(Restored.count(), 3);
    EXPECT_EQ(InA->toPlainText(), "ab");
    EXPECT_EQ(InB->toPlainText(), "");
    EXPECT_EQ(KeysOf(1), QStringList{QKeySequence(Qt::ALT | Qt::Key_2).toString()});

    Host->showMinimized();
    Settle();
    PressAlt(B, InB, Qt::Key_0);
    EXPECT_FALSE(Host->isMinimized());
    EXPECT_EQ(QApplication::activeWindow(), Host.get());
    EXPECT_EQ(InB->toPlainText(), "");
    EXPECT_EQ(Restored.count(), 3) << "Alt+0 is no button's";
    PressAlt(Host.get(), Host.get(), Qt::Key_1);
    EXPECT_EQ(QApplication::activeWindow(), A);

    // Off, every key is the windows' own again; on, the bar's again.
    Bar->setShortcutsEnabled(false);
    PressAlt(A, InA, Qt::Key_2);
    PressAlt(A, InA, Qt::Key_0);
    EXPECT_EQ(QApplication::activeWindow(), A);
    EXPECT_EQ(InA->toPlainText(), "ab20");
    Bar->setShortcutsEnabled(true);
    PressAlt(A, InA, Qt::Key_2);
    EXPECT_EQ(QApplication::activeWindow(), B);

    // A window that lost its button has none of the bar's keys.
    Bar->removeWindow(A);
    PressAlt(A, InA, Qt::Key_1);
    PressAlt(A, InA, Qt::Key_0);
    EXPECT_EQ(QApplication::activeWindow(), A);
    EXPECT_EQ(InA->toPlainText(), "ab2010");
    EXPECT_EQ(Restored.count(), 5);
}

// A bar made apart and placed in a window that it serves afterwards leaves that window the
// layer's keys alone; a bar that a slot ends from a key's click leaves the windows unharmed.
TEST_F(TopLevelFaceTest, TheKeysFollowWhereTheBarStandsAndOutliveNoBar) {
    QWidget* C = NewTopLevel("Gamma");
    QWidget* D = NewTopLevel("Delta");
    QPlainTextEdit* InC = FieldIn(C);
    QPlainTextEdit* InD = FieldIn(D);
    auto* Loose = new rizeriveva::qt::TaskBar;
    Loose->addWindow(C);
    Loose->addWindow(D);
    Loose->setParent(C);
    Loose->show();
    QSignalSpy Restored(Loose, &rizeriveva::qt::TaskBar::windowRestored);
    PressAlt(C, InC, Qt::Key_1);
    EXPECT_EQ(Restored.count(), 1) << "Alt+1 in the bar's own window, once";
    PressAlt(D, InD, Qt::Key_0);
    EXPECT_EQ(QApplication::activeWindow(), C);

    QObject::connect(Loose, &rizeriveva::qt::TaskBar::windowRestored, Loose,
                     [Loose] { delete Loose; });
    PressAlt(D, InD, Qt::Key_1);
    Settle();
    EXPECT_TRUE(C->findChildren<rizeriveva::qt::TaskBar*>().isEmpty());
    PressAlt(D, InD, Qt::Key_1);
    PressAlt(D, InD, Qt::Key_0);
    EXPECT_EQ(InD->toPlainText(), "10") << "the keys went with the bar";
    EXPECT_EQ(InC->toPlainText(), "");
}

} // namespace
