/*
 * Opens children through the New Child buttons and checks each child together with its task
 * button: caption, icon, glyph, position, pressed state and focus. Expected pictures are fetched
 * from the main window's image list by index and brought to one pixel format before they are
 * compared. One test opens several children of the same kind, one runs for each kind in the table,
 * and one calls CreateNewChild directly with senders that must open nothing.
 */
#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QTest>

#include <ostream>
#include <set>

using namespace rizeriveva;
using namespace demo;

namespace {

// QImage can hold the same picture in different pixel formats, so both sides of a comparison are
// converted to one. A null pointer gives a null image.
QImage Comparable(const QImage* Image) {
    return Image ? Image->convertToFormat(QImage::Format_ARGB32) : QImage();
}

QImage RegularPicture(int Index) {
    TBitmap Picture;
    DemoMain->RegImageList->GetBitmap(Index, &Picture);
    return Comparable(detail::ImageOf(&Picture));
}

QImage RegularIcon(int Index) {
    TIcon Icon;
    DemoMain->RegImageList->GetIcon(Index, &Icon);
    return Comparable(detail::ImageOf(&Icon));
}

using NewChild = DemoTest;

TEST_F(NewChild, ThreeClicksOnNewChildAOpenThreeChildrenOfKindAEachWithItsOwnButton) {
    std::vector<TDemoChild*> Children;
    for (int Click = 0; Click < 3; ++Click)
        Children.push_back(ClickNewChild(DemoMain->NewChildABtn));

    ASSERT_EQ(DemoMain->MDIChildCount(), 3);
    ASSERT_EQ(Bar()->ButtonCount(), 3);
    // A set drops duplicates, so a size of 3 proves that each click returned a different child.
    EXPECT_EQ(std::set<TDemoChild*>(Children.begin(), Children.end()).size(), 3u);
    for (int K = 0; K < 3; ++K) {
        SCOPED_TRACE(K);
        TDemoChild* Child = Children[K];
        ASSERT_NE(Child, nullptr);
        EXPECT_EQ(Child->Owner(), Application);
        EXPECT_EQ(Child->Caption(), "Child A");
        EXPECT_EQ(detail::WindowOf(Child)->windowTitle().toStdString(), "Child A");
        EXPECT_EQ(Comparable(detail::ImageOf(Child->Icon())), RegularIcon(0));
        EXPECT_FALSE(detail::WindowOf(Child)->windowIcon().isNull());
        EXPECT_TRUE(Child->Showing());
        THZTaskButton* Button = Bar()->Buttons(K);
        EXPECT_EQ(Button->Form(), Child);
        EXPECT_EQ(Button->Caption(), "Child A");
        EXPECT_EQ(Bar()->ImageIndexes(K), 0);
        EXPECT_EQ(Comparable(detail::ImageOf(Button->Glyph())), RegularPicture(0));
        // Three buttons of 200 fit the starting client width, so they stand at 0, 200 and 400.
        EXPECT_EQ(Button->Left(), 200 * K);
    }
    // Without this difference the picture comparisons would pass for a child of the wrong kind.
    EXPECT_NE(RegularIcon(0), RegularIcon(1)) << "the pictures tell the kinds apart";

    // Alike as they look, each child presses only its own button.
    ClickInto(Children[0]);
    EXPECT_TRUE(WaitFor([&] { return Children[0]->Active(); }));
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Children[0]}));
}

struct KindCase {
    const char* Name;
    // A pointer to member, because the table is built before any main window exists; the test
    // applies it to the current DemoMain.
    TSpeedButton* TDemoMain::*Button;
    const char* Caption;
    int ImageIndex;
};

void PrintTo(const KindCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class EachKind : public DemoTest, public ::testing::WithParamInterface<KindCase> {};

// Opened after a child of another kind: shown, active, its text focused, its button pressed
// and the one pressed before raised.
TEST_P(EachKind, NewChildIsActiveWithItsButtonPressedAndThePreviousOneRaised) {
    const KindCase& Kind = GetParam();
    // Kind A, index 0, is opened after a D and the other kinds after an A, so the two children
    // always differ in kind.
    TSpeedButton* Other = Kind.ImageIndex == 0 ? DemoMain->NewChildDBtn : DemoMain->NewChildABtn;
    TDemoChild* Before = ClickNewChild(Other);
    ASSERT_NE(Before, nullptr);
    // The earlier button must be seen pressed first, or finding it raised later would prove
    // nothing.
    ASSERT_TRUE(WaitFor([&] { return PressedWindows() == std::vector<TCustomForm*>{Before}; }));

    TDemoChild* Child = ClickNewChild(DemoMain->*Kind.Button);
    ASSERT_NE(Child, nullptr);
    EXPECT_EQ(DemoMain->ActiveMDIChild(), Child);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Child}));
    EXPECT_FALSE(ButtonOf(Before)->Down());
    EXPECT_EQ(Child->Caption(), Kind.Caption);
    EXPECT_EQ(ButtonOf(Child)->Caption(), Kind.Caption);
    // Index 1 is the new child's place on the bar, as the child opened before it holds index 0.
    EXPECT_EQ(Bar()->ImageIndexes(1), Kind.ImageIndex);
    EXPECT_EQ(Comparable(detail::ImageOf(ButtonOf(Child)->Glyph())),
              RegularPicture(Kind.ImageIndex));
    EXPECT_EQ(Comparable(detail::ImageOf(Child->Icon())), RegularIcon(Kind.ImageIndex));
    EXPECT_EQ(QApplication::focusWidget(), detail::WidgetOf(Child->Memo1));

    // The text is only there to be read.
    const std::vector<String> Lines = Child->Memo1->Lines()->Lines();
    ASSERT_EQ(Lines.size(), 10u);
    // The typed letters, Backspace and Return go to the focused memo, whose lines must come out
    // the same as before.
    QTest::keyClicks(QApplication::focusWidget(), "xy");
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Child->Memo1->Lines()->Lines(), Lines);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Child}));
}

const KindCase kKinds[] = {
    {"A", &TDemoMain::NewChildABtn, "Child A", 0},
    {"B", &TDemoMain::NewChildBBtn, "Child B", 1},
    {"C", &TDemoMain::NewChildCBtn, "Child C", 2},
    {"D", &TDemoMain::NewChildDBtn, "Child D", 3},
};

INSTANTIATE_TEST_SUITE_P(NewChild, EachKind, ::testing::ValuesIn(kKinds),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct SenderCase {
    const char* Name;
    // A function rather than a pointer, so that DemoMain is read when the test runs and not when
    // the table is initialized.
    TObject* (*Sender)();
};

void PrintTo(const SenderCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class OtherSenders : public DemoTest, public ::testing::WithParamInterface<SenderCase> {};

TEST_P(OtherSenders, CreateNothing) {
    DemoMain->CreateNewChild(GetParam().Sender());
    ProcessEvents();
    EXPECT_EQ(DemoMain->MDIChildCount(), 0);
    // The one component left is the main window, so no child was created even without being shown.
    EXPECT_EQ(Application->ComponentCount(), 1);
    EXPECT_EQ(Bar()->ButtonCount(), 0);
}

const SenderCase kOtherSenders[] = {
    {"Panel1",
     [] {
         // The cast gives the lambda the return type TObject*, which it needs to convert to the
         // Sender function pointer.
         return static_cast<TObject*>(DemoMain->Panel1);
     }},
    {"Label1",
     [] {
         return static_cast<TObject*>(DemoMain->Label1);
     }},
    {"NoObject",
     []() -> TObject* {
         return nullptr;
     }},
};

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and requires them to be unique.
INSTANTIATE_TEST_SUITE_P(NewChild, OtherSenders, ::testing::ValuesIn(kOtherSenders),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
