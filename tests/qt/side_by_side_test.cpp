#include "face_fixture.h"

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

using namespace rizeriveva;

namespace {

using SideBySideTest = FaceTest;

// One program with both faces: a form of the class library with its own bar serving two forms,
// and the Qt face serving a window of the host's. Each keeps its own rules: the class library's
// captions are what AddButton gave, whatever the window's caption does later.
TEST_F(SideBySideTest, BothFacesServeTheirWindowsAndTheClassLibrarysCaptionsNeverChange) {
    TForm Main(nullptr);
    auto* ClassBar = new RIZErivEva(&Main);
    ClassBar->SetParent(&Main);
    TForm First(nullptr);
    TForm Second(nullptr);
    First.SetCaption("First");
    Second.SetCaption("Second");
    First.OnActivate = [&](TObject*) {
        ClassBar->PressButton(&First);
    };
    Second.OnActivate = [&](TObject*) {
        ClassBar->PressButton(&Second);
    };
    ClassBar->AddButton(&First, "First", 0);
    ClassBar->AddButton(&Second, "Second", 1);
    Main.Show();
    First.Show();
    Second.Show();
    Settle();

    QWidget* Host1 = NewTopLevel("Host window");
    Bar->addWindow(Host1);

    First.SetCaption("First, renamed");
    Host1->setWindowTitle("Host window, renamed");
    EXPECT_EQ(ClassBar->Buttons(0)->Caption(), "First");
    EXPECT_EQ(Caption(0), "Host window, renamed");

    QTest::mouseClick(detail::WidgetOf(ClassBar->Buttons(0)), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(ClassBar->Buttons(0)->Down());
    ClickButton(0);
    EXPECT_TRUE(Down(0));
    EXPECT_EQ(Bar->count(), 1);
    EXPECT_EQ(ClassBar->ButtonCount(), 2);
}

// An '&' keeps its meaning in each face: the mark of a key in the class library's captions, a
// letter in a Qt program's titles.
TEST_F(SideBySideTest, TheClassLibrarysCaptionsKeepTheirKeysAndTheQtFacesTitlesTakeNone) {
    TForm Main(nullptr);
    auto* ClassBar = new RIZErivEva(&Main);
    ClassBar->SetParent(&Main);
    TForm Window(nullptr);
    ClassBar->AddButton(&Window, "&File", 0);
    Main.Show();
    Bar->addWindow(NewTopLevel("&File"));
    Settle();

    QAccessibleInterface* ClassButton =
        QAccessible::queryAccessibleInterface(detail::WidgetOf(ClassBar->Buttons(0)));
    ASSERT_NE(ClassButton, nullptr);
    EXPECT_EQ(ClassButton->text(QAccessible::Name), "File");
    EXPECT_TRUE(ClassButton->actionInterface()
                    ->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                    .contains(QKeySequence(Qt::ALT | Qt::Key_F).toString()));
    EXPECT_EQ(Caption(0), "&File");
    EXPECT_FALSE(KeysOf(0).contains(QKeySequence(Qt::ALT | Qt::Key_F).toString()));
}

} // namespace
