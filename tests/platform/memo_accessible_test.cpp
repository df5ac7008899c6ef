// The memo's text as a screen reader reads it through the accessible text interface agrees with
// its editor: the whole text, and every line as the editor shows it, with its offsets; asking at
// the ends of the text or past them warns of nothing and stops.
#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <set>
#include <string>
#include <vector>

using namespace rizeriveva;

namespace {

// Every message Qt prints while it lives.
class MessageLog {
public:
    MessageLog() {
        Current = this;
        Previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& Message) {
                Current->Messages.push_back(Message.toStdString());
            });
    }
    ~MessageLog() {
        qInstallMessageHandler(Previous);
        Current = nullptr;
    }
    std::vector<std::string> Messages;

private:
    static inline MessageLog* Current = nullptr;
    QtMessageHandler Previous;
};

struct Span {
    int Start;
    int End;
    friend bool operator==(const Span&, const Span&) = default;
};

const Span NoLine{-1, -1};

void PrintTo(const Span& S, std::ostream* Out) {
    *Out << "[" << S.Start << ", " << S.End << ")";
}

// The lines as the editor shows them, from where its caret goes to the start of a line: each
// reaches to the start of the next, the last to the end of the text.
std::vector<Span> EditorLines(QPlainTextEdit* Editor) {
    const int Length = static_cast<int>(Editor->toPlainText().size());
    std::set<int> Starts;
    for (int Position = 0; Position <= Length; ++Position) {
        QTextCursor Cursor(Editor->document());
        Cursor.setPosition(Position);
        Cursor.movePosition(QTextCursor::StartOfLine);
        Starts.insert(Cursor.position());
    }
    std::vector<Span> Lines;
    for (auto It = Starts.begin(); It != Starts.end(); ++It)
        Lines.push_back({*It, std::next(It) == Starts.end() ? Length : *std::next(It)});
    return Lines;
}

int LaidOutLineCount(QPlainTextEdit* Editor) {
    int Count = 0;
    for (QTextBlock Block = Editor->document()->begin(); Block.isValid(); Block = Block.next())
        Count += Block.layout()->lineCount();
    return Count;
}

Span LineAt(QAccessibleTextInterface* Text, int Offset, QString* Read = nullptr) {
    Span Found{};
    const QString Line =
        Text->textAtOffset(Offset, QAccessible::LineBoundary, &Found.Start, &Found.End);
    if (Read)
        *Read = Line;
    return Found;
}

struct MemoCase {
    const char* Name;
    std::vector<String> Lines;
    int Width;
    bool ReadOnly;
};

void PrintTo(const MemoCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const String LongLine = "This application demonstrates the taskbar managing MDI child windows, "
                        "but unlike other taskbar components this will also work without it.";

class MemoAccessibleText : public GuiTest, public ::testing::WithParamInterface<MemoCase> {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(0, 0, 420, 320);
        Memo = new TMemo(Form);
        Memo->SetParent(Form);
        Memo->SetBounds(8, 8, GetParam().Width, 280);
        Memo->SetReadOnly(GetParam().ReadOnly);
        Memo->Lines()->Assign(GetParam().Lines);
        Form->Show();
        ProcessEvents();
        Interface = QAccessible::queryAccessibleInterface(EditorOf(Memo));
        ASSERT_NE(Interface, nullptr);
        Text = Interface->textInterface();
        ASSERT_NE(Text, nullptr);
    }

    TForm* Form = nullptr;
    TMemo* Memo = nullptr;
    QAccessibleInterface* Interface = nullptr;
    QAccessibleTextInterface* Text = nullptr;
};

TEST_P(MemoAccessibleText, TheWholeTextAndEveryLineAreTheEditors) {
    QPlainTextEdit* Editor = EditorOf(Memo);
    const QString Plain = Editor->toPlainText();
    const int Length = static_cast<int>(Plain.size());
    MessageLog Log;

    EXPECT_EQ(Interface->role(), QAccessible::EditableText);
    EXPECT_TRUE(Interface->state().multiLine);
    EXPECT_EQ(bool(Interface->state().readOnly), GetParam().ReadOnly);
    EXPECT_EQ(bool(Interface->state().editable), !GetParam().ReadOnly);
    EXPECT_EQ(Text->characterCount(), Length);
    EXPECT_EQ(Text->text(0, Length), Plain);
    EXPECT_EQ(Text->text(0, -1), Plain);
    EXPECT_EQ(Interface->text(QAccessible::Value), Plain);

    const std::vector<Span> Lines = EditorLines(Editor);
    EXPECT_EQ(static_cast<int>(Lines.size()), LaidOutLineCount(Editor));
    for (std::size_t K = 0; K < Lines.size(); ++K) {
        const Span& Line = Lines[K];
        for (int Offset = Line.Start; Offset < Line.End || Offset == Line.Start; ++Offset) {
            SCOPED_TRACE(testing::Message() << "line " << K << ", offset " << Offset);
            QString Read;
            EXPECT_EQ(LineAt(Text, Offset, &Read), Line);
            EXPECT_EQ(Read, Plain.mid(Line.Start, Line.End - Line.Start));
            Span Before{}, After{};
            Text->textBeforeOffset(Offset, QAccessible::LineBoundary, &Before.Start, &Before.End);
            Text->textAfterOffset(Offset, QAccessible::LineBoundary, &After.Start, &After.End);
            EXPECT_EQ(Before, K > 0 ? Lines[K - 1] : NoLine);
            EXPECT_EQ(After, K + 1 < Lines.size() ? Lines[K + 1] : NoLine);
        }
    }
    // The end of the text stands on the last line.
    EXPECT_EQ(LineAt(Text, Length), Lines.back());
    EXPECT_EQ(LineAt(Text, -1), Lines.back());

    EXPECT_EQ(Log.Messages, std::vector<std::string>());
}

// A screen reader asks at the very end of the text, where the caret may stand, and past it.
TEST_P(MemoAccessibleText, AskingAtTheEndsAndPastThemWarnsOfNothing) {
    const int Length = Text->characterCount();
    MessageLog Log;
    for (int Offset : {-2, -1, 0, Length - 1, Length, Length + 1}) {
        for (auto Boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            int Start = 0;
            int End = 0;
            Text->textAtOffset(Offset, Boundary, &Start, &End);
            EXPECT_LE(End, Length);
            Text->textBeforeOffset(Offset, Boundary, &Start, &End);
            EXPECT_LE(End, Length);
            Text->textAfterOffset(Offset, Boundary, &Start, &End);
            EXPECT_LE(End, Length);
        }
        Text->characterRect(Offset);
        Text->text(Offset, Offset + 5);
        int Start = 0;
        int End = 0;
        Text->attributes(Offset, &Start, &End);
    }
    // Past the end there is nothing to read.
    int Start = 0;
    int End = 0;
    EXPECT_EQ(Text->textAtOffset(Length + 1, QAccessible::LineBoundary, &Start, &End), QString());
    EXPECT_EQ(Start, -1);
    EXPECT_EQ(Log.Messages, std::vector<std::string>());
}

const MemoCase kMemoCases[] = {
    {"Empty", {}, 200, false},
    {"OneShortLine", {"abc"}, 200, true},
    {"WrappedParagraphsAndBlankLines",
     {LongLine, "", LongLine + " " + LongLine, "", "end"},
     200,
     true},
    {"EndsWithALineBreak", {"first", ""}, 200, false},
    {"OneLongWordInANarrowMemo", {String(80, 'x')}, 60, true},
};

INSTANTIATE_TEST_SUITE_P(, MemoAccessibleText, ::testing::ValuesIn(kMemoCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

using MemoAccessibility = GuiTest;

// Where a character shows and which character shows at a point agree with each other, on
// screen.
TEST_F(MemoAccessibility, CharactersAreFoundWhereTheyShow) {
    auto* Form = new TForm(Application);
    Form->SetBounds(0, 0, 420, 320);
    auto* Memo = new TMemo(Form);
    Memo->SetParent(Form);
    Memo->SetBounds(8, 8, 200, 200);
    Memo->Lines()->Assign(std::vector<String>{LongLine, "second paragraph"});
    Form->Show();
    ProcessEvents();
    QAccessibleTextInterface* Text =
        QAccessible::queryAccessibleInterface(EditorOf(Memo))->textInterface();
    const QRect Viewport(EditorOf(Memo)->viewport()->mapToGlobal(QPoint(0, 0)),
                         EditorOf(Memo)->viewport()->size());
    int Start = 0;
    int End = 0;
    Text->textAtOffset(0, QAccessible::LineBoundary, &Start, &End);
    ASSERT_GT(End, 3);
    for (int Offset = 0; Offset < End - 1; ++Offset) {
        SCOPED_TRACE(Offset);
        const QRect Character = Text->characterRect(Offset);
        EXPECT_TRUE(Viewport.contains(Character));
        EXPECT_GT(Character.width(), 0);
        EXPECT_EQ(Text->offsetAtPoint(Character.center()), Offset);
    }
    EXPECT_EQ(Text->offsetAtPoint(Viewport.bottomRight() + QPoint(5, 5)), -1);
}

// An assistive tool edits a memo that the user may edit, through the memo, and leaves a
// read-only one as it is.
TEST_F(MemoAccessibility, AssistiveToolsEditOnlyAMemoThatIsNotReadOnly) {
    auto* Form = new TForm(Application);
    auto* Memo = new TMemo(Form);
    Memo->SetParent(Form);
    Memo->Lines()->Assign(std::vector<String>{"one", "two"});
    QAccessibleEditableTextInterface* Edit =
        QAccessible::queryAccessibleInterface(EditorOf(Memo))->editableTextInterface();
    ASSERT_NE(Edit, nullptr);

    Edit->replaceText(0, 3, "uno");
    Edit->insertText(-5, ">");
    EXPECT_EQ(Memo->Lines()->Lines(), (std::vector<String>{">uno", "two"}));

    Memo->SetReadOnly(true);
    Edit->deleteText(0, 4);
    EXPECT_EQ(Memo->Lines()->Lines(), (std::vector<String>{">uno", "two"}));
}

} // namespace
