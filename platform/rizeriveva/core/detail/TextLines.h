#pragma once

// Lines as one text and back: a string list's text, a memo's editor. Layer-internal.

#include <rizeriveva/core/Classes.h>

#include <string_view>
#include <vector>

namespace rizeriveva::detail {

// Whether the line breaks of a text end its lines or stand between them. Either way CR LF, LF
// and CR read as a break, LF is written, and an empty text holds no lines. The two part at a
// final break, and have to: a string list's text ends every line with a break, so a text read
// from a file gives no empty line after its last; an editor's text has no final break, and the
// empty line after a last break is one the user sees and types into. Split undoes its own join
// either way, so lines come back from their text unchanged (but for an editor's single empty
// line, whose text is empty: no lines).
enum class TLineBreaks {
    EndLines,      // "a\n" is the line "a"
    SeparateLines, // "a\n" is the line "a" and an empty one
};

std::vector<String> SplitLines(std::string_view Text, TLineBreaks Breaks);
String JoinLines(const std::vector<String>& Lines, TLineBreaks Breaks);

} // namespace rizeriveva::detail
