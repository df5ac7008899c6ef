#include <rizeriveva/stdctrls/detail/EditorLines.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace rizeriveva::detail {

namespace {

// A plain text editor lays its paragraphs out only as they come into view; a paragraph's
// bounding rectangle lays it out where it was not yet.
const QTextLayout& LaidOut(const QTextDocument& Document, const QTextBlock& Block) {
    if (Block.layout()->lineCount() == 0)
        Document.documentLayout()->blockBoundingRect(Block);
    return *Block.layout();
}

} // namespace

int TextLength(const QTextDocument& Document) {
    // The document's count holds the separator after its last paragraph, which no text has.
    return Document.characterCount() - 1;
}

QString PlainText(const QTextDocument& Document, int Start, int End) {
    QTextCursor Cursor(const_cast<QTextDocument*>(&Document));
    Cursor.setPosition(Start);
    Cursor.setPosition(End, QTextCursor::KeepAnchor);
    QString Text = Cursor.selectedText();
    for (QChar& Character : Text) {
        if (Character == QChar::ParagraphSeparator || Character == QChar::LineSeparator)
            Character = u'\n';
        else if (Character == QChar::Nbsp)
            Character = u' ';
    }
    return Text;
}

TextSpan LineAt(const QTextDocument& Document, int Position) {
    const QTextBlock Block = Document.findBlock(Position);
    const QTextLayout& Layout = LaidOut(Document, Block);
    const int InBlock = Position - Block.position();
    QTextLine Line = Layout.lineForTextPosition(InBlock);
    if (!Line.isValid()) // a paragraph that could not be laid out, such as one of no width
        return {Block.position(),
                Block.next().isValid() ? Block.next().position() : TextLength(Document)};
    const int Start = Block.position() + Line.textStart();
    if (Line.lineNumber() + 1 < Layout.lineCount())
        return {Start, Block.position() + Layout.lineAt(Line.lineNumber() + 1).textStart()};
    return {Start, Block.next().isValid() ? Block.next().position() : TextLength(Document)};
}

std::optional<TextSpan> LineBefore(const QTextDocument& Document, int Position) {
    const TextSpan Current = LineAt(Document, Position);
    if (Current.Start == 0)
        return std::nullopt;
    return LineAt(Document, Current.Start - 1);
}

std::optional<TextSpan> LineAfter(const QTextDocument& Document, int Position) {
    const TextSpan Current = LineAt(Document, Position);
    if (Current.End > TextLength(Document))
        return std::nullopt;
    const TextSpan Next = LineAt(Document, Current.End);
    // At the end of the text the next line is the current one, unless a line break ends the
    // text: then an empty line follows it.
    if (Next == Current || Next.Start != Current.End)
        return std::nullopt;
    return Next;
}

} // namespace rizeriveva::detail
