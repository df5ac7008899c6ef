#pragma once

// Printed event lists: one event a line, its kind's name first, texts quoted with quotes,
// backslashes and line breaks escaped, so that a list reads back exactly as it was played.

#include <functional>
#include <iosfwd>
#include <iterator>
#include <string>

std::string Quoted(const std::string& Text);
// Reads a quoted text from the rest of a line; false when there is none.
bool Unquote(std::istream& In, std::string& Text);

// Throws std::invalid_argument naming the line being read and what is wrong with it.
using LineFault = std::function<void(const char* What)>;
// Hands ReadLine every line of Text that holds an event, after its name; blank lines and
// comment lines are left out.
void ReadEventLines(const std::string& Text,
                    const std::function<void(const std::string& Name, std::istream& Rest,
                                             const LineFault& Fail)>& ReadLine);

// The entry of Kinds (each with a Name) that Name names, or null.
template <class Table> auto FindKind(const Table& Kinds, const std::string& Name) {
    const auto* Found = static_cast<decltype(&*std::begin(Kinds))>(nullptr);
    for (const auto& Candidate : Kinds)
        if (Name == Candidate.Name)
            Found = &Candidate;
    return Found;
}
