#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <string>
#include <vector>

using namespace rizeriveva;

namespace {

using Lines = std::vector<String>;

TEST(StringsTest, TextSplitsAtLineBreaksAndJoinsWithThem) {
    const struct {
        const char* Text;
        Lines Expected;
    } Cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"\n", {""}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\rtwo\n\nfour", {"one", "two", "", "four"}},
    };
    TStrings Strings;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        Strings.SetText(Case.Text);
        EXPECT_EQ(Strings.Lines(), Case.Expected);
    }
    Strings.Assign(Lines{"a", "", "c"});
    EXPECT_EQ(Strings.Text(), "a\n\nc\n");
    EXPECT_EQ(Strings.Add("d"), 3);
    EXPECT_EQ(Strings.Strings(3), "d");
    Strings.Clear();
    EXPECT_EQ(Strings.Count(), 0);
}

class MemoTest : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(300, 200, 400, 200);
        Memo = new TMemo(Form);
        Memo->SetBounds(12, 40, 300, 120);
        Memo->SetParent(Form);
        Other = new TCheckBox(Form);
        Other->SetBounds(12, 10, 97, 17);
        Other->SetParent(Form);
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
        Other->SetFocus();
    }

    TForm* Form = nullptr;
    TMemo* Memo = nullptr;
    TCheckBox* Other = nullptr;
};

TEST_F(MemoTest, ShowsItsLinesAndTakesTheUsersEdits) {
    Memo->Lines()->Assign(Lines{"first", "", "third"});
    EXPECT_EQ(EditorOf(Memo)->toPlainText(), "first\n\nthird");

    MouseClick(Memo, QPoint(40, 60));
    ASSERT_TRUE(Memo->Focused());
    PressKey(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "!");
    PressKey(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "four");
    EXPECT_EQ(Memo->Lines()->Lines(), (Lines{"first", "", "third!", "four"}));

    Memo->Lines()->Clear();
    EXPECT_EQ(EditorOf(Memo)->toPlainText(), "");
}

// The editor's last line is a line even when empty: a Return at the end opens one, and lines
// that end with an empty one show it.
TEST_F(MemoTest, AnEmptyLastLineCounts) {
    Memo->Lines()->Assign(Lines{"first"});
    MouseClick(Memo, QPoint(40, 10));
    ASSERT_TRUE(Memo->Focused());
    PressKey(Qt::Key_End, Qt::ControlModifier);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Memo->Lines()->Lines(), (Lines{"first", ""}));

    Memo->Lines()->Assign(Lines{"a", "", ""});
    EXPECT_EQ(EditorOf(Memo)->toPlainText(), "a\n\n");
}

TEST_F(MemoTest, ReadOnlyAcceptsNoEdits) {
    Memo->SetReadOnly(true);
    Memo->Lines()->SetText("This is a demonstration program.\nSecond line.");
    QGuiApplication::clipboard()->setText("pasted");
    const std::vector<std::function<void()>> Edits = {
        [] { QTest::keyClicks(QApplication::focusWidget(), "typed"); },
        [] { PressKey(Qt::Key_Backspace); },
        [] { PressKey(Qt::Key_Delete); },
        [] { PressKey(Qt::Key_Return); },
        [] { PressKey(Qt::Key_V, Qt::ControlModifier); },
        [] {
            PressKey(Qt::Key_A, Qt::ControlModifier);
            PressKey(Qt::Key_X, Qt::ControlModifier);
        },
    };
    MouseClick(Memo, QPoint(20, 5));
    ASSERT_TRUE(Memo->Focused());
    for (size_t I = 0; I < Edits.size(); ++I) {
        SCOPED_TRACE(I);
        PressKey(Qt::Key_Down);
        Edits[I]();
        EXPECT_EQ(Memo->Lines()->Lines(),
                  (Lines{"This is a demonstration program.", "Second line."}));
    }
}

// As the child window's layout has it: borderless, in the face colour, read-only, wrapping
// at its width, without scroll bars.
TEST_F(MemoTest, ReadsAsTextPrintedOnTheForm) {
    Memo->SetBorderStyle(bsNone);
    Memo->SetColor(clBtnFace);
    Memo->SetReadOnly(true);
    const String Long = "This application demonstrates the taskbar managing MDI child windows, "
                        "but unlike other taskbar components this will also work without a "
                        "parent.";
    Memo->Lines()->Assign(Lines(12, Long));
    ProcessEvents();

    QPlainTextEdit* Editor = EditorOf(Memo);
    EXPECT_GT(Editor->document()->firstBlock().layout()->lineCount(), 2);
    EXPECT_FALSE(Editor->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Editor->verticalScrollBar()->isVisible());
    const QImage Image = Editor->grab().toImage();
    const QColor Face = detail::WidgetOf(Form)->palette().color(QPalette::Button);
    for (QPoint Corner : {QPoint(0, 0), QPoint(Image.width() - 1, Image.height() - 1)})
        EXPECT_EQ(Image.pixelColor(Corner), Face) << Corner.x() << "," << Corner.y();

    Memo->SetWordWrap(false);
    ProcessEvents();
    EXPECT_EQ(Editor->document()->firstBlock().layout()->lineCount(), 1);
}

// The child window of the demonstration: two labels and the memo, the only control that
// takes the focus.
class MemoChildTest : public GuiTest {
protected:
    void SetUp() override {
        Application->CreateForm(Main);
        Main->SetFormStyle(fsMDIForm);
        Main->SetBounds(200, 100, 696, 480);
        ToolBox = new TCheckBox(Main);
        auto* Panel = new TPanel(Main);
        Panel->SetAlign(alTop);
        Panel->SetHeight(49);
        Panel->SetParent(Main);
        ToolBox->SetBounds(424, 8, 97, 17);
        ToolBox->SetParent(Panel);
        Main->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Main)));
    }

    TForm* NewChild() {
        auto* Child = new TForm(Application);
        detail::BeginLoading(Child);
        Child->SetFormStyle(fsMDIChild);
        Child->SetBounds(0, 0, 546, 270);
        auto* Label = new TLabel(Child);
        Label->SetBounds(64, 8, 237, 32);
        Label->SetParent(Child);
        Label->SetCaption("RIZErivEva Demo");
        auto* Memo = new TMemo(Child);
        Memo->SetBounds(12, 56, 493, 153);
        Memo->SetParent(Child);
        Memo->SetReadOnly(true);
        Memo->Lines()->SetText("This is a demonstration program.");
        Child->SetVisible(true);
        detail::EndLoading(Child);
        Child->AfterConstruction();
        return Child;
    }

    static TMemo* MemoOf(TForm* Child) { return static_cast<TMemo*>(Child->Controls(1)); }

    TForm* Main = nullptr;
    TCheckBox* ToolBox = nullptr;
};

TEST_F(MemoChildTest, TheMemoHasTheFocusWheneverItsChildIsActivated) {
    TForm* First = NewChild();
    EXPECT_TRUE(WaitFor([&] { return MemoOf(First)->Focused(); }));
    TForm* Second = NewChild();
    EXPECT_TRUE(WaitFor([&] { return MemoOf(Second)->Focused(); }));

    ToolBox->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return ToolBox->Focused(); }));
    MouseClick(Second->Controls(0)); // the label, which takes no focus itself
    EXPECT_TRUE(WaitFor([&] { return MemoOf(Second)->Focused(); }));

    Main->Next();
    EXPECT_TRUE(WaitFor([&] { return MemoOf(First)->Focused(); }));
}

} // namespace
