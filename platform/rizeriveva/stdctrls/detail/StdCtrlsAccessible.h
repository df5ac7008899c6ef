#pragma once

// Labels and the spin edit's field as assistive tools see them. Layer-internal.

#include <rizeriveva/controls/detail/ControlAccessible.h>

#include <QAccessibleTextInterface>

class QLineEdit;

namespace rizeriveva::detail {

// Static text named by its caption, the label of its focus control.
class LabelAccessible : public ControlAccessible {
public:
    explicit LabelAccessible(QWidget* Widget);

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Match = QAccessible::AllRelations) const override;

protected:
    QString OwnName() const override;
};

// The spin edit's field: a spin box whose value is the number its text reads as, and whose text
// is that of the line editor inside it, of which Qt gives no description of its own: Qt tells
// of the caret's moves in that editor as moves in the spin box.
class SpinFieldAccessible : public ControlAccessible,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface {
public:
    explicit SpinFieldAccessible(QWidget* Widget);

    QString text(QAccessible::Text Type) const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

    int characterCount() const override;
    QString text(int StartOffset, int EndOffset) const override;
    QString textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* StartOffset,
                         int* EndOffset) const override;
    QString textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* StartOffset,
                             int* EndOffset) const override;
    QString textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary, int* StartOffset,
                            int* EndOffset) const override;
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    int selectionCount() const override;
    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;

private:
    // The line editor that holds the text; null once the field has gone.
    QLineEdit* Editor() const;
    QString EditorText() const;
};

} // namespace rizeriveva::detail
