/*
 * Cuts a text into lines and puts lines back into a text; both directions need the same mode for
 * the lines to survive the round trip.
 */
#include <rizeriveva/core/detail/TextLines.h>

namespace rizeriveva::detail {

std::vector<String> SplitLines(std::string_view Text, TLineBreaks Breaks) {
    std::vector<String> Lines;
    if (Text.empty())
        return Lines;
    String Line;
    for (size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C != '\r' && C != '\n') {
            Line += C;
            continue;
        }
        // Skips the LF of a CR LF pair, so "a\r\nb" gives two lines, not three.
        if (C == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n')
            ++I;
        Lines.push_back(std::move(Line));
        // A moved-from string's content is unspecified, so it is emptied before the next line.
        Line.clear();
    }
    if (!Line.empty() || Breaks == TLineBreaks::SeparateLines)
        Lines.push_back(std::move(Line));
    return Lines;
}

String JoinLines(const std::vector<String>& Lines, TLineBreaks Breaks) {
    String Text;
    for (size_t I = 0; I < Lines.size(); ++I) {
        if (I > 0 && Breaks == TLineBreaks::SeparateLines)
            Text += '\n';
        Text += Lines[I];
        if (Breaks == TLineBreaks::EndLines)
            Text += '\n';
    }
    return Text;
}

} // namespace rizeriveva::detail
