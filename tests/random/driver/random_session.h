#pragma once

// One session of the demonstration, started as the program starts it, with a list of events
// played on it and the invariants checked after each.

#include "demo_invariants.h"
#include "random_event.h"
#include "session_fault.h"

#include <functional>
#include <optional>
#include <string>

using namespace rizeriveva;

// Leaves no form behind, whether it fails or not. OnEvent, if given, runs after each event;
// Figures, if given, adds up what the session went through.
std::optional<SessionFault> PlaySession(const EventList& Events, int ChildCap,
                                        const std::function<void(int)>& OnEvent = {},
                                        SessionFigures* Figures = nullptr);
