#pragma once

// One user action of a random session, described relative to what is open when it is played
// (the n-th child, the n-th task button, a point in thousandths of the main window), so that a
// shortened list still means something.

#include "random_program.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

enum class EventKind {
    NewChild,         // A: kind 0..3; B: a main window width taken while a warning box is open
    ClickTaskButton,  // A: button
    HoverTaskButton,  // A: button
    ClickTitleBar,    // A: child
    DoubleClickTitle, // A: child
    TitleBarButton,   // A: child; B: 0 close, 1 minimize, 2 maximize, 3 restore, 4 window menu
    ClickIntoChild,   // A: child
    Key,              // A: key (see KeyNames); sent where the keyboard focus is
    ClickCheckBox,    // A: 0 "Flat Buttons", 1 "Hot Glyphs"
    SpaceOnCheckBox,  // A: as ClickCheckBox
    FieldType,        // Text replaces the width field's text, one keystroke at a time
    FieldPaste,       // Text replaces the width field's text from the clipboard
    FieldKey,         // A: key, typed into the width field
    FieldArrow,       // A: 0 up, 1 down; a click on the field's arrow button
    ResizeMain,       // A, B: the main window's new outer width and height
    Hover,            // A, B: a point in thousandths of the main window's width and height
    ClickAt,          // A, B: as Hover
    TypeText,         // Text, typed where the keyboard focus is
    ProcessEvents,
};

struct RandomEvent {
    EventKind Kind = EventKind::ProcessEvents;
    int A = 0;
    int B = 0;
    std::string Text;

    bool operator==(const RandomEvent&) const = default;
};

using EventList = std::vector<RandomEvent>;

// The keys that Key and FieldKey events press, with their modifiers.
int KeyCount();
const char* KeyName(int Key);

// One event a line, as ParseEvents reads it back.
std::string FormatEvent(const RandomEvent& Event);
std::string FormatEvents(const EventList& Events);
// Throws std::invalid_argument naming the line it cannot read.
EventList ParseEvents(const std::string& Text);

// How a seed's session goes: the events, and how many children may be open at once.
using SessionPlan = SeededPlan<RandomEvent>;

// Most seeds keep a handful of children open; every sixty-fourth (7, 71, ...) crowds the bar
// past the warning at the 255th button and up to its last slot, in at most 420 events.
SessionPlan PlanSession(std::uint64_t Seed, int EventCount);
