/*
 * Lets assistive tools read, select and edit a memo's text through Qt's accessible text
 * interfaces, working directly on the editor and keeping no copy. Offsets from outside are either
 * resolved, with -1 as the end and others out of range refused, or clamped into the text before a
 * cursor gets them. Queries for lines follow the lines as wrapped on screen, while other
 * boundaries are left to Qt's default search. Edits change the editor's document, whose change
 * signal carries them on to the memo's lines.
 */
#include <rizeriveva/stdctrls/detail/MemoAccessible.h>

#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/stdctrls/detail/EditorLines.h>
#include <rizeriveva/stdctrls/detail/TextSearch.h>

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>
#include <optional>
#include <utility>

namespace rizeriveva::detail {

namespace {

// No such piece of the text: no offsets either.
QString Nothing(int* StartOffset, int* EndOffset) {
    *StartOffset = *EndOffset = -1;
    return {};
}

// The text of Span with its offsets; nothing where there is no such span.
QString Spanned(const QTextDocument& Document, const std::optional<TextSpan>& Span,
                int* StartOffset, int* EndOffset) {
    if (!Span)
        return Nothing(StartOffset, EndOffset);
    *StartOffset = Span->Start;
    *EndOffset = Span->End;
    return PlainText(Document, Span->Start, Span->End);
}

} // namespace

MemoAccessible::MemoAccessible(QWidget* Editor)
    : ControlAccessible(Editor, QAccessible::EditableText) {
}

// To be called only after isValid(), since widget() is null once the editor is gone.
QPlainTextEdit& MemoAccessible::Editor() const {
    return *static_cast<QPlainTextEdit*>(widget());
}

bool MemoAccessible::Editable() const {
    return isValid() && !Editor().isReadOnly();
}

// Rewrites -1 in place to the end of the text. The end itself is a valid caret place: in a text of
// 5 characters -1 becomes 5, 5 is accepted, and 6 or -2 is refused.
bool MemoAccessible::Resolve(int& Offset) const {
    if (!isValid())
        return false;
    const int Length = characterCount();
    if (Offset == -1)
        Offset = Length;
    return Offset >= 0 && Offset <= Length;
}

// Unlike Resolve, this refuses nothing and gives -1 no special meaning: in a text of 5 characters
// 9 becomes 5 and -1 becomes 0.
int MemoAccessible::Clamped(int Offset) const {
    return std::clamp(Offset, 0, characterCount());
}

QAccessible::State MemoAccessible::state() const {
    QAccessible::State State = ControlAccessible::state();
    State.multiLine = true;
    State.selectableText = true;
    if (isValid()) {
        State.readOnly = Editor().isReadOnly();
        State.editable = !State.readOnly;
    }
    return State;
}

QString MemoAccessible::text(QAccessible::Text Type) const {
    if (Type == QAccessible::Value && isValid())
        return Editor().toPlainText();
    return ControlAccessible::text(Type);
}

void MemoAccessible::setText(QAccessible::Text Type, const QString& Text) {
    // The check is needed because setPlainText would change a read-only editor too.
    if (Type != QAccessible::Value || !Editable())
        return;
    // The memo's change may run handlers that destroy it and with it this interface.
    Guarded([&Editor = Editor(), Text] { Editor.setPlainText(Text); });
}

void* MemoAccessible::interface_cast(QAccessible::InterfaceType Type) {
    // The class has several bases, so each interface lies at its own address. The casts must come
    // before the conversion to void*, which loses the type.
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (Type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return ControlAccessible::interface_cast(Type);
}

int MemoAccessible::characterCount() const {
    return isValid() ? TextLength(*Editor().document()) : 0;
}

QString MemoAccessible::text(int StartOffset, int EndOffset) const {
    if (!isValid())
        return {};
    if (EndOffset == -1)
        EndOffset = characterCount();
    StartOffset = Clamped(StartOffset);
    EndOffset = Clamped(EndOffset);
    // An empty or reversed range yields no text. In "hello", 2 to -1 gives "llo" and 4 to 2 gives
    // nothing.
    if (StartOffset >= EndOffset)
        return {};
    return PlainText(*Editor().document(), StartOffset, EndOffset);
}

QString MemoAccessible::textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary,
                                     int* StartOffset, int* EndOffset) const {
    if (!Resolve(Offset))
        return Nothing(StartOffset, EndOffset);
    if (Boundary == QAccessible::LineBoundary)
        return Spanned(*Editor().document(), LineAt(*Editor().document(), Offset), StartOffset,
                       EndOffset);
    // Qt's default finds the piece in this object's own text and characterCount, so its offsets
    // agree with the ones used here.
    return QAccessibleTextInterface::textAtOffset(
        SearchableOffset(Offset, Boundary, characterCount()), Boundary, StartOffset, EndOffset);
}

QString MemoAccessible::textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary,
                                         int* StartOffset, int* EndOffset) const {
    if (!Resolve(Offset))
        return Nothing(StartOffset, EndOffset);
    // The first line has none before it: the result is then empty and both offsets are -1.
    if (Boundary == QAccessible::LineBoundary)
        return Spanned(*Editor().document(), LineBefore(*Editor().document(), Offset), StartOffset,
                       EndOffset);
    return QAccessibleTextInterface::textBeforeOffset(Offset, Boundary, StartOffset, EndOffset);
}

QString MemoAccessible::textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary,
                                        int* StartOffset, int* EndOffset) const {
    if (!Resolve(Offset))
        return Nothing(StartOffset, EndOffset);
    // In "ab" and "cd" on two lines, offset 1 gives "cd" with offsets 3 and 5; offset 4 is on the
    // last line and gives nothing.
    if (Boundary == QAccessible::LineBoundary)
        return Spanned(*Editor().document(), LineAfter(*Editor().document(), Offset), StartOffset,
                       EndOffset);
    return QAccessibleTextInterface::textAfterOffset(Offset, Boundary, StartOffset, EndOffset);
}

QString MemoAccessible::attributes(int Offset, int* StartOffset, int* EndOffset) const {
    // A memo shows all its text alike: one run without attributes of its own.
    const bool Within = Resolve(Offset);
    *StartOffset = Within ? 0 : -1;
    *EndOffset = Within ? characterCount() : -1;
    return {};
}

int MemoAccessible::cursorPosition() const {
    return isValid() ? Editor().textCursor().position() : 0;
}

void MemoAccessible::setCursorPosition(int Position) {
    if (!isValid())
        return;
    // textCursor() returns a copy, so a move takes effect only when setTextCursor puts the cursor
    // back. The selection methods below depend on this too.
    QTextCursor Cursor = Editor().textCursor();
    Cursor.setPosition(Clamped(Position));
    Editor().setTextCursor(Cursor);
}

int MemoAccessible::selectionCount() const {
    return isValid() && Editor().textCursor().hasSelection() ? 1 : 0;
}

void MemoAccessible::selection(int SelectionIndex, int* StartOffset, int* EndOffset) const {
    *StartOffset = *EndOffset = 0;
    if (SelectionIndex != 0 || selectionCount() == 0)
        return;
    // The start is the smaller offset even when the text was selected backwards; cursorPosition
    // tells at which end the caret is.
    const QTextCursor Cursor = Editor().textCursor();
    *StartOffset = Cursor.selectionStart();
    *EndOffset = Cursor.selectionEnd();
}

void MemoAccessible::addSelection(int StartOffset, int EndOffset) {
    // The editor holds one selection only: a new one takes its place.
    setSelection(0, StartOffset, EndOffset);
}

void MemoAccessible::removeSelection(int SelectionIndex) {
    if (SelectionIndex != 0 || !isValid())
        return;
    QTextCursor Cursor = Editor().textCursor();
    // Drops the selection but leaves the caret where it is.
    Cursor.clearSelection();
    Editor().setTextCursor(Cursor);
}

void MemoAccessible::setSelection(int SelectionIndex, int StartOffset, int EndOffset) {
    if (SelectionIndex != 0 || !isValid())
        return;
    QTextCursor Cursor = Editor().textCursor();
    // The start becomes the anchor and the end takes the caret, so offsets 4 and 1 select the same
    // text as 1 and 4 with the caret in front. Equal offsets leave no selection.
    Cursor.setPosition(Clamped(StartOffset));
    Cursor.setPosition(Clamped(EndOffset), QTextCursor::KeepAnchor);
    Editor().setTextCursor(Cursor);
}

QRect MemoAccessible::characterRect(int Offset) const {
    if (!Resolve(Offset))
        return {};
    QTextCursor Cursor(Editor().document());
    Cursor.setPosition(Offset);
    QRect Rect = Editor().cursorRect(Cursor);
    // A character reaches to the next caret place on its line; the end of a line or of the
    // text is as wide as the caret.
    if (Offset < characterCount()) {
        Cursor.setPosition(Offset + 1);
        // With carets at x 20 and 28 on one line the character covers 20 to 27. If the next caret
        // place is on another line or further left, the rectangle keeps the caret's width.
        const QRect Next = Editor().cursorRect(Cursor);
        if (Next.top() == Rect.top() && Next.left() > Rect.left())
            Rect.setRight(Next.left() - 1);
    }
    // cursorRect is relative to the viewport, whereas assistive tools work in screen coordinates.
    return Rect.translated(Editor().viewport()->mapToGlobal(QPoint(0, 0)));
}

int MemoAccessible::offsetAtPoint(const QPoint& Point) const {
    if (!isValid())
        return -1;
    const QPoint Local = Editor().viewport()->mapFromGlobal(Point);
    // Needed because cursorForPosition finds a nearest place even for a point outside the
    // viewport.
    if (!Editor().viewport()->rect().contains(Local))
        return -1;
    // The editor finds the nearest caret place, which lies after a character whose right
    // half is hit.
    const int Caret = Editor().cursorForPosition(Local).position();
    // In "ab" a hit on the right half of "a" gives caret 1. The rectangle of "b" does not hold the
    // point but that of "a" does, so the result is 0.
    if (Caret > 0 && !characterRect(Caret).contains(Point) &&
        characterRect(Caret - 1).contains(Point))
        return Caret - 1;
    return Caret;
}

void MemoAccessible::scrollToSubstring(int, int) {
    // The editor scrolls only to its caret, and a screen reader that asks to see a part of the
    // text does not mean to move the caret there.
}

// Deletion replaces with an empty text and insertion replaces an empty range, so replaceText holds
// the read-only check and the clamping for both.
void MemoAccessible::deleteText(int StartOffset, int EndOffset) {
    replaceText(StartOffset, EndOffset, QString());
}

void MemoAccessible::insertText(int Offset, const QString& Text) {
    replaceText(Offset, Offset, Text);
}

void MemoAccessible::replaceText(int StartOffset, int EndOffset, const QString& Text) {
    if (!Editable())
        return;
    // A cursor of its own, so the edit does not depend on what the user has selected. insertText
    // removes the range between the two offsets and puts the text there as a single undo step.
    QTextCursor Cursor(Editor().document());
    Cursor.setPosition(Clamped(StartOffset));
    Cursor.setPosition(Clamped(EndOffset), QTextCursor::KeepAnchor);
    // The memo's change may run handlers that destroy it and with it this interface.
    Guarded([Cursor, Text]() mutable { Cursor.insertText(Text); });
}

} // namespace rizeriveva::detail
