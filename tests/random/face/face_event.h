#pragma once

// One action of a random session on a plain Qt host of the task bar's Qt face: a host call or
// a user's input, aimed relative to what is open when it is played (the n-th live window of
// the host, the n-th button), so that a shortened list still means something.

#include "random_program.h"

#include <string>
#include <vector>

enum class FaceEventKind {
    AddSubWindow,     // A: area (0 the first main window's, 1 the second's); B: WindowTraits
    AddTopLevel,      // B: WindowTraits; registered with addWindow
    NewSecondMain,    // A: subwindows made before its area is attached (when there is none)
    DeleteSecondMain, // the second main window, its area and its subwindows destroyed
    AddWindow,        // A: window; addWindow on it again
    RemoveWindow,     // A: window; removeWindow
    RemoveSubWindow,  // A: window; QMdiArea::removeSubWindow when it is a subwindow
    Close,            // A: window; close(), which its closeEvent may refuse
    Hide,             // A: window
    Show,             // A: window
    Delete,           // A: window
    Minimize,         // A: window; showMinimized()
    Maximize,         // A: window; showMaximized()
    ShowNormal,       // A: window
    Retitle,          // A: window; B: 1 the subwindow's inner widget; Text the new title
    SetModified,      // A: window; B: 0 or 1
    ClickButton,      // A: button
    AltKey,           // A: 1..9, Alt+A where the keyboard focus is
    CtrlTab,          // B: 0 forward, 1 back; where the keyboard focus is
    ClickInto,        // A: window; the window manager activates it, then the click lands
    ActivateWindow,   // A: window; the window manager activates it (its main window for a
                      // subwindow)
    MinimizeMain,     // A: main window
    ActivateMain,     // A: main window, brought back and activated by the window manager
    ProcessEvents,
};

// How a new window behaves, bit by bit.
enum WindowTraits {
    KeptOnClose = 1,      // closing only hides it (no Qt::WA_DeleteOnClose)
    RefusesClose = 2,     // its closeEvent ignores the close: "unsaved changes: cancel"
    RegisteredHidden = 4, // shown only after its registration (a subwindow: never shown)
};

// What the host does while the bar's warning box (the 255th window on) is open, at the first
// box an event opens; the box is answered after it.
enum BoxAction {
    BoxAnswered = 0,
    BoxDeletesNewWindow = 1,  // the window being added
    BoxDeletesOldest = 2,     // the oldest window with a button
    BoxDeletesNextInArea = 3, // the last subwindow of the area of the one being added
    BoxRemovesNewWindow = 4,  // removeWindow on the window being added
    BoxClosesNewWindow = 5,   // close() on the window being added
    BoxDeletesSecondMain = 6,
    BoxActionCount = 7,
};

struct FaceEvent {
    FaceEventKind Kind = FaceEventKind::ProcessEvents;
    int A = 0;
    int B = 0;
    int Box = 0;
    std::string Text;

    bool operator==(const FaceEvent&) const = default;
};

using FaceEventList = std::vector<FaceEvent>;

// One event a line, with the host's call as a comment; ParseFaceEvents reads it back.
std::string FormatFaceEvent(const FaceEvent& Event);
std::string FormatFaceEvents(const FaceEventList& Events);
// Throws std::invalid_argument naming the line it cannot read.
FaceEventList ParseFaceEvents(const std::string& Text);

// Most seeds keep a handful of windows open; every sixty-fourth (7, 71, ...) crowds the bar
// to 300 windows, past its warning at the 255th and its last slot at the 256th.
SeededPlan<FaceEvent> PlanFaceSession(std::uint64_t Seed, int EventCount);
