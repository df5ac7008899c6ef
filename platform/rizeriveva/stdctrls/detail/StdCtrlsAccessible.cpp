#include <rizeriveva/stdctrls/detail/StdCtrlsAccessible.h>

#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>
#include <rizeriveva/stdctrls/detail/TextSearch.h>

#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace rizeriveva::detail {

LabelAccessible::LabelAccessible(QWidget* Widget)
    : ControlAccessible(Widget, QAccessible::StaticText) {
}

QString LabelAccessible::OwnName() const {
    const TLabel* Label = ControlAs<TLabel>();
    if (!Label)
        return {};
    const QString Caption = QString::fromStdString(Label->Caption());
    return Label->ShowAccelChar() ? MnemonicFree(Caption) : Caption;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
LabelAccessible::relations(QAccessible::Relation Match) const {
    auto Relations = ControlAccessible::relations(Match);
    if (const TLabel* Label = ControlAs<TLabel>(); Label && (Match & QAccessible::Labelled))
        if (QAccessibleInterface* Target = AccessibleOf(Label->FocusControl()))
            Relations.append({Target, QAccessible::Labelled});
    return Relations;
}

SpinFieldAccessible::SpinFieldAccessible(QWidget* Widget)
    : ControlAccessible(Widget, QAccessible::SpinBox) {
}

QString SpinFieldAccessible::text(QAccessible::Text Type) const {
    if (Type == QAccessible::Value && isValid())
        return static_cast<const QAbstractSpinBox*>(widget())->text();
    return ControlAccessible::text(Type);
}

void* SpinFieldAccessible::interface_cast(QAccessible::InterfaceType Type) {
    if (Type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return ControlAccessible::interface_cast(Type);
}

QVariant SpinFieldAccessible::currentValue() const {
    const TSpinEdit* Edit = ControlAs<TSpinEdit>();
    return Edit ? QVariant(Edit->Value()) : QVariant();
}

void SpinFieldAccessible::setCurrentValue(const QVariant& Value) {
    TSpinEdit* Edit = ControlAs<TSpinEdit>();
    if (!Edit || !Value.canConvert<int>())
        return;
    // The change handler may destroy the spin edit and with it this interface.
    Guarded([Edit, Number = Value.toInt()] { Edit->SetValue(Number); });
}

QVariant SpinFieldAccessible::maximumValue() const {
    const TSpinEdit* Edit = ControlAs<TSpinEdit>();
    return Edit ? QVariant(Edit->MaxValue()) : QVariant();
}

QVariant SpinFieldAccessible::minimumValue() const {
    const TSpinEdit* Edit = ControlAs<TSpinEdit>();
    return Edit ? QVariant(Edit->MinValue()) : QVariant();
}

QLineEdit* SpinFieldAccessible::Editor() const {
    return isValid() ? widget()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)
                     : nullptr;
}

QString SpinFieldAccessible::EditorText() const {
    const QLineEdit* Line = Editor();
    return Line ? Line->text() : QString();
}

int SpinFieldAccessible::characterCount() const {
    return static_cast<int>(EditorText().size());
}

QString SpinFieldAccessible::text(int StartOffset, int EndOffset) const {
    const QString Text = EditorText();
    const auto Length = static_cast<int>(Text.size());
    if (EndOffset == -1)
        EndOffset = Length;
    StartOffset = std::clamp(StartOffset, 0, Length);
    EndOffset = std::clamp(EndOffset, 0, Length);
    return StartOffset < EndOffset ? Text.mid(StartOffset, EndOffset - StartOffset) : QString();
}

QString SpinFieldAccessible::textAtOffset(int Offset, QAccessible::TextBoundaryType Boundary,
                                          int* StartOffset, int* EndOffset) const {
    return QAccessibleTextInterface::textAtOffset(
        SearchableOffset(Offset, Boundary, characterCount()), Boundary, StartOffset, EndOffset);
}

QString SpinFieldAccessible::textBeforeOffset(int Offset, QAccessible::TextBoundaryType Boundary,
                                              int* StartOffset, int* EndOffset) const {
    return QAccessibleTextInterface::textBeforeOffset(Offset, Boundary, StartOffset, EndOffset);
}

QString SpinFieldAccessible::textAfterOffset(int Offset, QAccessible::TextBoundaryType Boundary,
                                             int* StartOffset, int* EndOffset) const {
    return QAccessibleTextInterface::textAfterOffset(Offset, Boundary, StartOffset, EndOffset);
}

QString SpinFieldAccessible::attributes(int Offset, int* StartOffset, int* EndOffset) const {
    // The field shows all its text alike: one run without attributes of its own.
    const int Length = characterCount();
    const bool Within = Offset >= 0 && Offset <= Length;
    *StartOffset = Within ? 0 : -1;
    *EndOffset = Within ? Length : -1;
    return {};
}

int SpinFieldAccessible::cursorPosition() const {
    const QLineEdit* Line = Editor();
    return Line ? Line->cursorPosition() : 0;
}

void SpinFieldAccessible::setCursorPosition(int Position) {
    if (QLineEdit* Line = Editor())
        Line->setCursorPosition(std::clamp(Position, 0, characterCount()));
}

int SpinFieldAccessible::selectionCount() const {
    const QLineEdit* Line = Editor();
    return Line && Line->hasSelectedText() ? 1 : 0;
}

void SpinFieldAccessible::selection(int SelectionIndex, int* StartOffset, int* EndOffset) const {
    *StartOffset = *EndOffset = 0;
    if (SelectionIndex != 0 || selectionCount() == 0)
        return;
    *StartOffset = Editor()->selectionStart();
    *EndOffset = Editor()->selectionEnd();
}

void SpinFieldAccessible::addSelection(int StartOffset, int EndOffset) {
    // The editor holds one selection only: a new one takes its place.
    setSelection(0, StartOffset, EndOffset);
}

void SpinFieldAccessible::removeSelection(int SelectionIndex) {
    if (QLineEdit* Line = Editor(); Line && SelectionIndex == 0)
        Line->deselect();
}

void SpinFieldAccessible::setSelection(int SelectionIndex, int StartOffset, int EndOffset) {
    QLineEdit* Line = Editor();
    if (!Line || SelectionIndex != 0)
        return;
    const int Length = characterCount();
    StartOffset = std::clamp(StartOffset, 0, Length);
    EndOffset = std::clamp(EndOffset, 0, Length);
    Line->setSelection(StartOffset, EndOffset - StartOffset);
}

QRect SpinFieldAccessible::characterRect(int Offset) const {
    const QLineEdit* Line = Editor();
    const QString Text = EditorText();
    if (!Line || Offset < 0 || Offset > Text.size())
        return {};
    // Qt tells only where the caret stands, in the middle of the rectangle it gives for it;
    // another place lies as far from there as the text in between is wide, the editor showing
    // its text in one font.
    const QRect Caret = Line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int CaretX = Caret.left() + Caret.width() / 2;
    const int At = Line->cursorPosition();
    const QFontMetrics Metrics(Line->font());
    const int Left = Offset >= At
                         ? CaretX + Metrics.horizontalAdvance(Text.mid(At, Offset - At))
                         : CaretX - Metrics.horizontalAdvance(Text.mid(Offset, At - Offset));
    const int Width = Offset < Text.size() ? Metrics.horizontalAdvance(Text.at(Offset)) : 1;
    return QRect(Line->mapToGlobal(QPoint(Left, Caret.top())), QSize(Width, Caret.height()));
}

int SpinFieldAccessible::offsetAtPoint(const QPoint& Point) const {
    const QLineEdit* Line = Editor();
    if (!Line)
        return -1;
    const QPoint Local = Line->mapFromGlobal(Point);
    if (!Line->rect().contains(Local))
        return -1;
    // The editor finds the nearest caret place, which lies after a character whose right half
    // is hit.
    const int Caret = Line->inputMethodQuery(Qt::ImCursorPosition, QPointF(Local)).toInt();
    if (Caret > 0 && !characterRect(Caret).contains(Point) &&
        characterRect(Caret - 1).contains(Point))
        return Caret - 1;
    return Caret;
}

void SpinFieldAccessible::scrollToSubstring(int, int) {
    // The editor scrolls only to its caret, and a screen reader that asks to see a part of the
    // text does not mean to move the caret there.
}

} // namespace rizeriveva::detail
