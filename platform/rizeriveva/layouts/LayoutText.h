#pragma once

// Stored layouts as text, apart from any component class: ParseLayout turns the text into a tree,
// WriteLayout turns a tree back into canonical text. What a value means (an enum, a boolean, a
// component reference, a handler name) is for the reader of the tree to decide by property type.
//
//   object DemoMain: TDemoMain          // `object` and `end` are lower-case keywords
//     Left = -220                       // signed 64-bit integer
//     Caption = 'It''s ' + #13 + #10    // quoted pieces and character codes #0..#127, joined by +
//     FormStyle = fsMDIForm             // identifier
//     BorderIcons = [biSystemMenu]      // set of identifiers, on one line
//     Lines.Strings = (                 // list of strings, over any number of lines
//       'one'
//       'two')
//     object Child: TChild
//     end
//   end
//
// Only whole lines can be comments (first non-blank characters `//`). Indentation is free.
// A layout is bounded in nesting, string and name length, set size and number of entries (see
// TLayoutLimits and the limits in LayoutText.cpp); passing a limit is a layout error at the line
// where it happens.

#include <rizeriveva/registry/LayoutError.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rizeriveva {

struct TLayoutValue {
    enum class Kind { Integer, String, Identifier, Set, StringList };

    Kind kind = Kind::Integer;
    long long integer = 0;            // Integer
    std::string text{};               // String (UTF-8), Identifier
    std::vector<std::string> items{}; // Set (identifiers), StringList (UTF-8 strings)

    static TLayoutValue Integer(long long value);
    static TLayoutValue String(std::string value);
    static TLayoutValue Identifier(std::string name);
    static TLayoutValue Set(std::vector<std::string> names);
    static TLayoutValue StringList(std::vector<std::string> strings);

    // Only the fields the kind uses take part, so a hand-built value equals its re-read copy.
    friend bool operator==(const TLayoutValue& a, const TLayoutValue& b);
};

// Line numbers say where a node came from, not what it is, so equality ignores them.
struct TLayoutProperty {
    std::string path; // identifiers joined by dots, e.g. "Font.Name"
    TLayoutValue value;
    int line = 0;

    friend bool operator==(const TLayoutProperty& a, const TLayoutProperty& b) {
        return a.path == b.path && a.value == b.value;
    }
};

struct TLayoutObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<TLayoutProperty> properties{};
    std::vector<TLayoutObject> children{};

    friend bool operator==(const TLayoutObject& a, const TLayoutObject& b);
};

// What the reader takes from a layout at most; passing either is a layout error. The defaults
// hold any file whatever its source. A program reading layouts it wrote itself, say of a form
// it builds in code, may lift them.
struct TLayoutLimits {
    // A caption or memo line is shown as one piece of text, and laying out megabytes of it
    // takes the windowing system gigabytes and minutes.
    size_t MaxStringBytes = 64 * 1024;
    // Every object, property and list item costs about a hundred bytes besides its text, so a
    // file of short lines would otherwise grow twentyfold in memory.
    size_t MaxEntries = 100'000;

    bool operator==(const TLayoutLimits&) const = default;
};

// Throws ELayoutError; layoutName only labels the error messages.
TLayoutObject ParseLayout(std::string_view text, std::string_view layoutName,
                          const TLayoutLimits& limits = {});

// Control characters in strings are written as #N codes, so every valid tree survives a round
// trip. Throws std::invalid_argument for a tree no text could express: a name or identifier that
// is not an identifier, a path starting with a keyword, or a string that is not valid UTF-8.
std::string WriteLayout(const TLayoutObject& root);

} // namespace rizeriveva
