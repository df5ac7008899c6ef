#pragma once

// The names a stored layout gives the values of an enum, the bits of a set or special integers.
// Light on purpose: each module declares its enums' tables right beside the enums, in headers
// that everyone includes.
//
// A table is returned by a function that builds it on first use: registrations run from static
// initialisers in an unspecified order, possibly before the defining file's own objects exist.

#include <rizeriveva/core/Classes.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace rizeriveva {

enum class TPropertyKind {
    Integer,
    Boolean,
    String,
    Enum,
    Set,
    Color,
    Component, // a reference to another component of the layout
    Event,     // a handler of the form class, by name
    StringList,
    Picture,     // a TBitmap read from a picture file that the layout names
    PictureList, // several, in order
};

struct TNamedValue {
    String Name;
    long long Value;
};
using TNamedValues = std::vector<TNamedValue>;

template <class E> struct TEnumNames {
    TEnumNames(std::initializer_list<std::pair<const char*, E>> List) {
        for (const auto& [Name, Value] : List)
            Entries.push_back({Name, static_cast<long long>(Value)});
    }
    TNamedValues Entries;
};

// Names of the bits of a set, in the order the writer lists them.
struct TSetNames {
    TSetNames(std::initializer_list<std::pair<const char*, unsigned long long>> List) {
        for (const auto& [Name, Bit] : List)
            Entries.push_back({Name, static_cast<long long>(Bit)});
    }
    TNamedValues Entries;
};

// Named values of an integer property; any other integer is stored as a number.
struct TIntegerNames {
    TIntegerNames(TPropertyKind AKind, TNamedValues AEntries)
        : Kind(AKind), Entries(std::move(AEntries)) {}
    TPropertyKind Kind; // Integer or Color
    TNamedValues Entries;
};

// The graphics module lies below the name tables, so its names are kept here.
// clBlack ... clWhite and the system colours; a property registered with it is a Color.
const TIntegerNames& ColorNames();
const TSetNames& FontStyleNames();
// ANSI_CHARSET, DEFAULT_CHARSET...; a font's other character sets are stored as numbers.
const TIntegerNames& CharsetNames();

} // namespace rizeriveva
