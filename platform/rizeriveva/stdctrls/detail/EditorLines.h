#pragma once

// The lines of a plain text editor as the user sees them, in positions of its document: a
// paragraph longer than the editor is wide runs over several lines. Each line reaches to the
// start of the next, so that it holds the spaces where it wraps and the line break that ends
// its paragraph; the last one ends with the text. Layer-internal.

#include <QString>

#include <optional>

class QTextDocument;

namespace rizeriveva::detail {

struct TextSpan {
    int Start = 0;
    int End = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The number of characters of Document's text, its line breaks counted, its end excluded.
int TextLength(const QTextDocument& Document);
// Document's text from Start to End, both within it, the line breaks as '\n' and no-break
// spaces as spaces, as the editor's plain text has them.
QString PlainText(const QTextDocument& Document, int Start, int End);

// The line that holds Position (0 to TextLength); at the end of the text, the last line.
TextSpan LineAt(const QTextDocument& Document, int Position);
// The line before or after the one that holds Position; none at the first or the last.
std::optional<TextSpan> LineBefore(const QTextDocument& Document, int Position);
std::optional<TextSpan> LineAfter(const QTextDocument& Document, int Position);

} // namespace rizeriveva::detail
