#pragma once

// One session of the face's host, started as a host program starts, with a list of events
// played on it and the invariants checked after each.

#include "face_event.h"
#include "face_invariants.h"
#include "session_fault.h"

#include <functional>
#include <optional>
#include <string>

// Leaves no window behind, whether it fails or not. OnEvent, if given, runs after each event;
// Figures, if given, adds up what the session went through.
std::optional<SessionFault> PlayFaceSession(const FaceEventList& Events, int Cap,
                                            const std::function<void(int)>& OnEvent = {},
                                            FaceFigures* Figures = nullptr);
// The bar and the host's windows in the session now playing, for following a replay.
std::string DescribeFaceSession();
