/*
 * Turns a text into a quoted one-line literal and back, each function undoing the other's escapes.
 */
#include "quoted_text.h"

#include <istream>

std::string Quoted(const std::string& Text) {
    std::string Out = "\"";
    for (char C : Text) {
        if (C == '"' || C == '\\')
            Out += '\\';
        if (C == '\n') {
            Out += "\\n";
            continue;
        }
        Out += C;
    }
    return Out + '"';
}

bool Unquote(std::istream& In, std::string& Text) {
    In >> std::ws;
    if (In.get() != '"')
        return false;
    Text.clear();
    for (int C = In.get(); C != EOF; C = In.get()) {
        if (C == '"')
            return true;
        // The character after a backslash is taken as it stands, so an escaped quote does not end
        // the text; only n becomes a line break.
        if (C == '\\') {
            C = In.get();
            if (C == 'n')
                C = '\n';
        }
        Text += static_cast<char>(C);
    }
    return false;
}
