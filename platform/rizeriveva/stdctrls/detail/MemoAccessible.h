#pragma once

// The memo's editor as assistive tools see it: multi-line text whose positions are the
// editor's own, from its first character to just past its last. Qt's own description of a
// plain text editor reaches past the end (a screen reader asking for the place of the end of
// the text makes Qt warn of a position out of range) and reads a line that wraps as ending
// before its last space, so that a screen reader going by lines repeats one and skips the
// next; this one has the lines as the editor shows them. Layer-internal.

#include <rizeriveva/controls/detail/ControlAccessible.h>

#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>

class QPlainTextEdit;

namespace rizeriveva::detail {

class MemoAccessible : public ControlAccessible,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(QWidget* Editor);

    QAccessible::State state() const override;
    QString text(QAccessible::Text Type) const override;
    void setText(QAccessible::Text Type, const QString& Text) override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    // The text, in positions of the editor's document.
    int characterCount() const override;
    QString text(int StartOffset, int EndOffset) const override;
    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* StartOffset,
                         int* EndOffset) const override;
    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* StartOffset,
                             int* EndOffset) const override;
    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* StartOffset,
                            int* EndOffset) const override;
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;

    // The caret and the selection: the editor's.
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    int selectionCount() const override;
    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;

    // Where the text shows, in screen coordinates.
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;

    // Edits, refused while the memo is read-only.
    void deleteText(int StartOffset, int EndOffset) override;
    void insertText(int Offset, const QString& Text) override;
    void replaceText(int StartOffset, int EndOffset, const QString& Text) override;

private:
    QPlainTextEdit& Editor() const;
    bool Editable() const;
    // Offset within the text, -1 standing for its end as Qt's callers use it; false otherwise.
    bool Resolve(int& Offset) const;
    int Clamped(int Offset) const;
};

} // namespace rizeriveva::detail
