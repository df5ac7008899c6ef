#pragma once

// The texts of printed event lists: quoted, with quotes, backslashes and line breaks escaped,
// so that a list reads back exactly as it was played.

#include <iosfwd>
#include <string>

std::string Quoted(const std::string& Text);
// Reads a quoted text from the rest of a line; false when there is none.
bool Unquote(std::istream& In, std::string& Text);
