#include "face_fixture.h"

#include <rizeriveva/app/Application.h>
#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QCheckBox>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTest>

#include <climits>
#include <functional>
#include <stdexcept>

using rizeriveva::qt::TaskBar;

namespace {

using FaceShapeTest = FaceTest;

TEST_F(FaceShapeTest, TheButtonWidthIsClampedToItsDocumentedRange) {
    for (const char* Title : {"A", "B", "C"})
        Bar->addWindow(NewTopLevel(Title));
    Host->resize(100000, 500);
    Settle();
    const struct {
        int Given;
        int Taken;
    } Cases[] = {
        {INT_MIN, TaskBar::MinimumButtonWidth},
        {-50, TaskBar::MinimumButtonWidth},
        {0, TaskBar::MinimumButtonWidth},
        {1, 1},
        {200, 200},
        {TaskBar::MaximumButtonWidth, TaskBar::MaximumButtonWidth},
        {TaskBar::MaximumButtonWidth + 1, TaskBar::MaximumButtonWidth},
        {INT_MAX, TaskBar::MaximumButtonWidth},
    };
    static_assert(TaskBar::MinimumButtonWidth >= 1);
    for (bool ByProperty : {false, true})
        for (const auto& Case : Cases) {
            SCOPED_TRACE(std::to_string(Case.Given) + (ByProperty ? " by its property" : ""));
            if (ByProperty)
                Bar->setProperty("buttonWidth", Case.Given);
            else
                Bar->setButtonWidth(Case.Given);
            EXPECT_EQ(Bar->buttonWidth(), Case.Taken);
            EXPECT_EQ(Bar->sizeHint().width(), 3 * Case.Taken);
            EXPECT_EQ(ButtonWidget(2)->width(), std::min(Case.Taken, Bar->width() / 3));
        }
}

// Qt's tools reach the bar by its meta-object: every property tells of its changes, and every
// setter is a slot that another widget's signal drives.
TEST_F(FaceShapeTest, EveryPropertyNotifiesAndEverySetterIsASlot) {
    const QMetaObject& Meta = TaskBar::staticMetaObject;
    QStringList Names;
    for (int K = Meta.propertyOffset(); K < Meta.propertyCount(); ++K) {
        Names << Meta.property(K).name();
        EXPECT_TRUE(Meta.property(K).hasNotifySignal()) << Meta.property(K).name();
    }
    EXPECT_EQ(Names, QStringList({"buttonWidth", "flatButtons", "hotGlyphs", "shortcutsEnabled",
                                  "classicLook", "captionHints", "count", "activeWindow"}));
    for (const char* Setter :
         {"setButtonWidth(int)", "setFlatButtons(bool)", "setHotGlyphs(bool)",
          "setShortcutsEnabled(bool)", "setClassicLook(bool)", "setCaptionHints(bool)"})
        EXPECT_GE(Meta.indexOfSlot(Setter), 0) << Setter;

    QCheckBox Flat;
    QSpinBox Width;
    Width.setRange(-100, 400);
    ASSERT_TRUE(QObject::connect(&Flat, SIGNAL(toggled(bool)), Bar, SLOT(setFlatButtons(bool))));
    ASSERT_TRUE(
        QObject::connect(&Width, SIGNAL(valueChanged(int)), Bar, SLOT(setButtonWidth(int))));
    QSignalSpy FlatChanged(Bar, &TaskBar::flatButtonsChanged);
    QSignalSpy WidthChanged(Bar, &TaskBar::buttonWidthChanged);
    QSignalSpy HotChanged(Bar, &TaskBar::hotGlyphsChanged);
    QSignalSpy KeysChanged(Bar, &TaskBar::shortcutsEnabledChanged);
    QSignalSpy LookChanged(Bar, &TaskBar::classicLookChanged);
    QSignalSpy HintsChanged(Bar, &TaskBar::captionHintsChanged);
    Flat.setChecked(true); // already flat: no change
    Flat.setChecked(false);
    Width.setValue(120);
    Width.setValue(-5);
    Width.setValue(-6); // clamped to the same width: no change
    Bar->setHotGlyphs(false);
    Bar->setShortcutsEnabled(false);
    Bar->setShortcutsEnabled(false);
    Bar->setClassicLook(false); // already the style's look: no change
    Bar->setClassicLook(true);
    Bar->setCaptionHints(false); // off by default: no change
    Bar->setCaptionHints(true);
    EXPECT_EQ(HintsChanged.count(), 1);
    EXPECT_FALSE(Bar->flatButtons());
    ASSERT_EQ(FlatChanged.count(), 1);
    EXPECT_FALSE(FlatChanged.at(0).at(0).toBool());
    ASSERT_EQ(WidthChanged.count(), 2);
    EXPECT_EQ(WidthChanged.at(0).at(0).toInt(), 120);
    EXPECT_EQ(WidthChanged.at(1).at(0).toInt(), TaskBar::MinimumButtonWidth);
    EXPECT_EQ(HotChanged.count(), 1);
    EXPECT_EQ(KeysChanged.count(), 1);
    ASSERT_EQ(LookChanged.count(), 1);
    EXPECT_TRUE(LookChanged.at(0).at(0).toBool());
}

TEST_F(FaceShapeTest, CountIndexAndTheActiveWindowAreToldAsTheyChange) {
    QSignalSpy CountChanged(Bar, &TaskBar::countChanged);
    QSignalSpy ActiveChanged(Bar, &TaskBar::activeWindowChanged);
    Bar->attachMdiArea(Area);
    QMdiSubWindow* A = NewSubWindow("Alpha");
    QMdiSubWindow* B = NewSubWindow("Beta");
    EXPECT_EQ(Bar->property("count").toInt(), 2);
    EXPECT_EQ(Bar->indexOf(A), 0);
    EXPECT_EQ(Bar->indexOf(B), 1);
    ASSERT_EQ(CountChanged.count(), 2);
    EXPECT_EQ(CountChanged.at(1).at(0).toInt(), 2);
    EXPECT_EQ(Bar->activeWindow(), B);

    ActiveChanged.clear();
    Area->setActiveSubWindow(A);
    Settle();
    EXPECT_EQ(Bar->activeWindow(), A);
    ASSERT_EQ(ActiveChanged.count(), 1);
    EXPECT_EQ(ActiveChanged.at(0).at(0).value<QWidget*>(), A);

    // The active one's end leaves no active window until the area names the next.
    ActiveChanged.clear();
    Bar->removeWindow(A);
    EXPECT_EQ(Bar->indexOf(A), -1);
    EXPECT_EQ(Bar->indexOf(B), 0);
    EXPECT_EQ(CountChanged.last().at(0).toInt(), 1);
    ASSERT_GE(ActiveChanged.count(), 1);
    EXPECT_EQ(ActiveChanged.at(0).at(0).value<QWidget*>(), nullptr);
}

TEST_F(FaceShapeTest, AWindowWithoutAnIconShowsTheStylesPictureForOne) {
    ASSERT_TRUE(QApplication::windowIcon().isNull());
    QWidget* Window = NewTopLevel("Alpha");
    Bar->addWindow(Window);
    Bar->attachMdiArea(Area);
    NewSubWindow("Beta");
    for (int K = 0; K < 2; ++K) {
        QWidget* Shown = Bar->windowAt(K);
        const QImage Expected = Shown->style()
                                    ->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, Shown)
                                    .pixmap(QSize(16, 16), 1.0)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        const QImage* Glyph = rizeriveva::detail::ImageOf(TaskButton(K)->Glyph());
        ASSERT_NE(Glyph, nullptr) << K;
        EXPECT_EQ(Glyph->convertToFormat(QImage::Format_ARGB32), Expected) << K;
    }
}

// What a slot of the program's lets escape where Qt calls the bar stops at the bar, goes where
// the errors of the class library's handlers go, and the bar goes on.
TEST_F(FaceShapeTest, AnErrorOfAHostsSlotNeverUnwindsQtsFrames) {
    Bar->attachMdiArea(Area);
    QMdiSubWindow* A = NewSubWindow("Alpha");
    QMdiSubWindow* B = NewSubWindow("Beta");
    B->setAttribute(Qt::WA_DeleteOnClose, false);
    A->showMinimized();
    Settle();
    auto Throw = [] {
        throw std::runtime_error("from the host's slot");
    };
    const struct {
        const char* Where;
        std::function<QMetaObject::Connection()> Connect;
        std::function<void()> Do;
    } Entries[] = {
        {"the queued look at the area",
         [&] { return QObject::connect(Bar, &TaskBar::windowAdded, Throw); },
         [&] {
             Area->addSubWindow(new QWidget)->show();
             Settle();
         }},
        {"the watch of the area's viewport",
         [&] { return QObject::connect(Bar, &TaskBar::windowRemoved, Throw); },
         [&] {
             Area->removeSubWindow(B);
         }},
        {"the watch of a closed subwindow",
         [&] { return QObject::connect(Bar, &TaskBar::windowAdded, Throw); },
         [&] {
             Area->addSubWindow(B);
             B->show();
             B->close();
             Settle();
             B->show();
         }},
        {"the activation",
         [&] { return QObject::connect(Bar, &TaskBar::activeWindowChanged, Throw); },
         [&] {
             Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(Bar->windowAt(1)));
             Settle();
         }},
        {"the click", [&] { return QObject::connect(Bar, &TaskBar::windowRestored, Throw); },
         [&] {
             ClickButton(0);
         }},
    };
    // Where the program sets no handler of its own, the error shows in a message box.
    QStringList Reported;
    rizeriveva::Application->OnException = [&](rizeriveva::TObject*, const std::exception& E) {
        Reported << E.what();
    };
    for (const auto& Entry : Entries) {
        SCOPED_TRACE(Entry.Where);
        Reported.clear();
        const QMetaObject::Connection Connection = Entry.Connect();
        EXPECT_NO_THROW(Entry.Do());
        Settle();
        QObject::disconnect(Connection);
        EXPECT_EQ(Reported, QStringList({"from the host's slot"}));
    }
    rizeriveva::Application->OnException = nullptr;
    EXPECT_FALSE(A->isMinimized()) << "the click went on past the slot";
    EXPECT_EQ(Bar->indexOf(B), Bar->count() - 1);
}

} // namespace
