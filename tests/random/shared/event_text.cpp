/*
 * Writes texts as quoted one-line literals, reads them back, and splits an event list into lines
 * for a callback. The callback gets the stream just past the event's name, so it can go on with
 * numbers or with Unquote.
 */
#include "event_text.h"

#include <istream>
#include <sstream>
#include <stdexcept>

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

// On a missing closing quote this returns false with Text already overwritten by what was read.
bool Unquote(std::istream& In, std::string& Text) {
    In >> std::ws;
    if (In.get() != '"')
        return false;
    Text.clear();
    for (int C = In.get(); C != EOF; C = In.get()) {
        if (C == '"')
            return true;
        if (C == '\\') {
            C = In.get();
            if (C == 'n')
                C = '\n';
        }
        Text += static_cast<char>(C);
    }
    return false;
}

void ReadEventLines(const std::string& Text,
                    const std::function<void(const std::string& Name, std::istream& Rest,
                                             const LineFault& Fail)>& ReadLine) {
    std::istringstream Lines(Text);
    std::string Line;
    for (int Number = 1; std::getline(Lines, Line); ++Number) {
        std::istringstream In(Line);
        std::string Name;
        if (!(In >> Name) || Name[0] == '#')
            continue;
        // The fault function refers to this iteration's locals, so ReadLine may call it but must
        // not keep it.
        ReadLine(Name, In, [&](const char* What) {
            throw std::invalid_argument("event line " + std::to_string(Number) + ": " + What +
                                        ": " + Line);
        });
    }
}
