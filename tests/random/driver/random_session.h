#pragma once

// One session of the demonstration, started as the program starts it, with a list of events
// played on it and the invariants checked after each.

#include "demo_invariants.h"
#include "random_event.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

using namespace rizeriveva;

struct SessionFault {
    // The event after which the fault showed; -1 for the start-up.
    int EventIndex = -1;
    std::string Message;
};

// Leaves no form behind, whether it fails or not. OnEvent, if given, runs after each event;
// Figures, if given, adds up what the session went through.
std::optional<SessionFault> PlaySession(const EventList& Events, int ChildCap,
                                        const std::function<void(int)>& OnEvent = {},
                                        SessionFigures* Figures = nullptr);

// The shortest list found by delta debugging (every single event left out is tried at the
// end) that still fails the way Events does; Events must fail. Past the time limit it stops
// with the shortest list found so far, and says so through Finished.
EventList ShortestFailingList(const EventList& Events, int ChildCap, const SessionFault& Fault,
                              std::chrono::seconds TimeLimit, bool* Finished = nullptr);
