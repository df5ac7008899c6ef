#include "face_fixture.h"

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/qt/detail/ShownTitle.h>

#include <QLineEdit>
#include <QShortcut>
#include <QTest>

namespace {

using FaceInHostTest = FaceTest;

TEST(ShownTitle, ResolvesQtsPlaceholderAsAWindowShowsIt) {
    const struct {
        const char* Title;
        bool Modified;
        const char* Shown;
    } Cases[] = {
        {"notes.txt[*]", false, "notes.txt"},
        {"notes.txt[*]", true, "notes.txt*"},
        {"[*]notes[*]", true, "*notes*"},
        {"a[*][*]b", true, "a[*]b"},
        {"a[*][*][*]b", true, "a[*]*b"},
        {"plain", true, "plain"},
        {"", true, ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(rizeriveva::qt::detail::ShownTitle(Case.Title, Case.Modified), Case.Shown)
            << Case.Title << " modified " << Case.Modified;
}

TEST_F(FaceInHostTest, PropertiesAreReachedThroughQtsPropertySystem) {
    QWidget* A = NewTopLevel("Alpha");
    Bar->addWindow(A);
    EXPECT_EQ(Bar->property("buttonWidth").toInt(), 200);
    EXPECT_TRUE(Bar->property("flatButtons").toBool());
    EXPECT_TRUE(Bar->property("hotGlyphs").toBool());
    EXPECT_TRUE(Bar->property("shortcutsEnabled").toBool());

    EXPECT_TRUE(Bar->setProperty("buttonWidth", 120));
    EXPECT_TRUE(Bar->setProperty("flatButtons", false));
    EXPECT_TRUE(Bar->setProperty("hotGlyphs", false));
    EXPECT_TRUE(Bar->setProperty("shortcutsEnabled", false));
    EXPECT_EQ(Bar->buttonWidth(), 120);
    EXPECT_EQ(ButtonWidget(0)->width(), 120);
    EXPECT_FALSE(Bar->flatButtons());
    EXPECT_FALSE(Bar->hotGlyphs());
    EXPECT_FALSE(Bar->shortcutsEnabled());
}

TEST_F(FaceInHostTest, InALayoutTheButtonsShrinkToFitAndGrowBack) {
    for (const char* Title : {"A", "B", "C", "D", "E"})
        Bar->addWindow(NewTopLevel(Title));
    EXPECT_EQ(Bar->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(Bar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    const int Height = Bar->sizeHint().height();
    EXPECT_EQ(Bar->height(), Height);

    Host->resize(500, 400);
    Settle();
    ASSERT_EQ(Bar->width(), 500);
    for (int K = 0; K < 5; ++K) {
        EXPECT_EQ(ButtonWidget(K)->width(), 100);
        EXPECT_EQ(ButtonWidget(K)->x(), 100 * K);
        EXPECT_EQ(ButtonWidget(K)->height(), Height);
    }
    Host->resize(1200, 400);
    Settle();
    EXPECT_EQ(ButtonWidget(4)->width(), 200);
    EXPECT_EQ(ButtonWidget(4)->x(), 800);
}

TEST_F(FaceInHostTest, TheButtonsKeysArePublishedAndAHostCanTurnThemOff) {
    QWidget* A = NewTopLevel("Alpha");
    QWidget* B = NewTopLevel("Beta");
    Bar->addWindow(A);
    Bar->addWindow(B);
    EXPECT_EQ(ButtonWidget(1)->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(KeysOf(1).contains(QKeySequence(Qt::ALT | Qt::Key_2).toString()));

    QApplication::setActiveWindow(Host.get());
    QTest::keyClick(Host.get(), Qt::Key_2, Qt::AltModifier);
    Settle();
    EXPECT_TRUE(Down(1));

    Bar->setShortcutsEnabled(false);
    EXPECT_TRUE(KeysOf(1).isEmpty());
    QApplication::setActiveWindow(Host.get());
    QTest::keyClick(Host.get(), Qt::Key_1, Qt::AltModifier);
    Settle();
    EXPECT_TRUE(Down(1)) << "Alt+1 is the host's again";
}

// The 257th window gets no button and no box opens for it; the host keeps its application as
// it was.
TEST_F(FaceInHostTest, CrowdedBarOpensNoBoxAndLeavesTheHostAsItWas) {
    const bool QuitOnLastClosed = QApplication::quitOnLastWindowClosed();
    const QPalette Palette = QApplication::palette();
    const QFont Font = QApplication::font();
    std::vector<std::unique_ptr<QWidget>> Windows;
    for (int K = 0; K < 254; ++K) {
        Windows.push_back(std::make_unique<QWidget>());
        Bar->addWindow(Windows.back().get());
    }
    ASSERT_EQ(Bar->count(), 254);

    // A box would open a modal loop, which nothing here would end.
    const WarningLog Warnings;
    for (int K = 254; K < 257; ++K) {
        Windows.push_back(std::make_unique<QWidget>());
        Bar->addWindow(Windows.back().get());
    }
    EXPECT_EQ(Bar->count(), 256);
    EXPECT_EQ(Bar->windowAt(255), Windows[255].get());
    EXPECT_EQ(Warnings.Count("too many windows to display taskbar button"), 3);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_EQ(QApplication::quitOnLastWindowClosed(), QuitOnLastClosed);
    EXPECT_EQ(QApplication::palette(), Palette);
    EXPECT_EQ(QApplication::font(), Font);

    // The keys that the class library's windows take for themselves are the host's here.
    auto* Field = new QLineEdit(Host.get());
    Field->show();
    QApplication::setActiveWindow(Host.get());
    Field->setFocus();
    QStringList Heard;
    for (const QKeySequence& Key : {QKeySequence(Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_F6),
                                    QKeySequence(Qt::CTRL | Qt::Key_F4)}) {
        auto* Shortcut = new QShortcut(Key, Host.get());
        QObject::connect(Shortcut, &QShortcut::activated,
                         [&Heard, Key] { Heard << Key.toString(); });
        QTest::keyClick(Field, Key[0].key(), Key[0].keyboardModifiers());
    }
    EXPECT_EQ(Heard, QStringList({"F6", "Ctrl+F6", "Ctrl+F4"}));
    Windows.clear();
    EXPECT_EQ(Bar->count(), 0);
}

} // namespace
