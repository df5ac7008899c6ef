#pragma once

// Where Qt's own search for the piece of an accessible text around an offset may start. Qt 6.4
// searches for the word or the sentence at the very end of a text without end, freezing the
// program; a screen reader asks there whenever the caret stands at the end. Layer-internal.

#include <QAccessible>

namespace rizeriveva::detail {

// Offset, -1 standing for the end of a text of Length characters, moved back from the very end
// onto the last character where Qt searches for a word or a sentence: the caret at the end
// stands at the end of the last one.
inline int SearchableOffset(int Offset, QAccessible::TextBoundaryType Boundary, int Length) {
    if (Offset == -1)
        Offset = Length;
    const bool Searched =
        Boundary == QAccessible::WordBoundary || Boundary == QAccessible::SentenceBoundary;
    return Searched && Offset == Length && Length > 0 ? Length - 1 : Offset;
}

} // namespace rizeriveva::detail
