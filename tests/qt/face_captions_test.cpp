#include "face_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <string>

namespace {

using FaceCaptionsTest = FaceTest;

// A title reaches its button letter for letter, whether the bar follows it on a subwindow or
// on a window of its own or is given it as the caption, and takes no key: a button's only key
// is its number.
TEST_F(FaceCaptionsTest, EveryAmpersandIsShownAndNoneTakesAKey) {
    const struct {
        const char* Title;
        bool Modified;
        const char* Shown;
    } Cases[] = {
        {"Tom & Jerry", false, "Tom & Jerry"},
        {"Salt && Pepper", false, "Salt && Pepper"},
        {"&File", false, "&File"},
        {"&", false, "&"},
        {"Q&A[*]", true, "Q&A*"},
        {"Q&A[*]", false, "Q&A"},
    };
    Bar->attachMdiArea(Area);
    auto NumberKey = [](int Index) {
        return QStringList{QKeySequence(Qt::ALT | (Qt::Key_1 + Index)).toString()};
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Title);
        QMdiSubWindow* Sub = NewSubWindow(Case.Title);
        Sub->widget()->setWindowModified(Case.Modified);
        QWidget* Window = NewTopLevel(Case.Title);
        Window->setWindowModified(Case.Modified);
        QWidget* Given = NewTopLevel("Given");
        Bar->addWindow(Window);
        Bar->addWindow(Given, {},
                       QString::fromUtf8(Case.Title).remove("[*]") + (Case.Modified ? "*" : ""));
        Settle();
        ASSERT_EQ(Bar->count(), 3);
        for (int K = 0; K < 3; ++K) {
            EXPECT_EQ(Caption(K), Case.Shown) << "button " << K;
            EXPECT_EQ(KeysOf(K), NumberKey(K)) << "button " << K;
        }
        delete Sub;
        TopLevels.clear();
        ASSERT_EQ(Bar->count(), 0);
    }

    // Renamed later, the followed title stays literal.
    QMdiSubWindow* Sub = NewSubWindow("plain");
    Sub->widget()->setWindowTitle("R&D notes");
    Settle();
    EXPECT_EQ(Caption(0), "R&D notes");
    EXPECT_EQ(KeysOf(0), NumberKey(0));
}

// Qt's own rule for the placeholder is what the window's title bar shows: the title of its
// window in the windowing system.
TEST_F(FaceCaptionsTest, APlaceholderResolvesAsTheWindowsOwnTitleShowsIt) {
    const char* Titles[] = {"[*]ab[*]",      "a[*]b[*]c[*]", "[*][*][*]x[*]", "[*]x[*][*]",
                            "x[*][*][*][*]", "[*][*]a[*]",   "a[*]",          "[*]"};
    for (const char* Title : Titles)
        for (bool Modified : {false, true}) {
            SCOPED_TRACE(std::string(Title) + (Modified ? " modified" : ""));
            QWidget* Window = NewTopLevel(Title);
            Window->setWindowModified(Modified);
            Bar->addWindow(Window);
            Settle();
            EXPECT_EQ(Caption(0), Window->windowHandle()->title());
            TopLevels.clear();
        }
}

// A document named with an '&' before the letter of the host's menu leaves the menu's key to
// the menu.
TEST_F(FaceCaptionsTest, TheHostsMenuKeyStaysTheHostsWhateverTheTitles) {
    QMenu* WindowMenu = Host->menuBar()->addMenu("&Window");
    WindowMenu->addAction("Tile");
    Bar->attachMdiArea(Area);
    NewSubWindow("B&W photos.txt");
    NewSubWindow("&Work.txt");
    ASSERT_EQ(Bar->count(), 2);

    QApplication::setActiveWindow(Host.get());
    QTest::keyClick(Host.get(), Qt::Key_W, Qt::AltModifier);
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), WindowMenu);
    EXPECT_EQ(Area->activeSubWindow(), Bar->windowAt(1)) << "no button took the key";
    WindowMenu->hide();
}

} // namespace
