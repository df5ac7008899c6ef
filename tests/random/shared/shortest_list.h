#pragma once

// Delta debugging of a failing event list: the shortest list found that still fails the same
// way, every single event left out tried at the end.

#include "session_fault.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

// Play runs a candidate list from a fresh start. Events must fail with Fault. Past the time
// limit it stops with the shortest list found so far, and says so through Finished.
template <class Event>
std::vector<Event> ShortestFailingList(
    const std::vector<Event>& Events, const SessionFault& Fault,
    const std::function<std::optional<SessionFault>(const std::vector<Event>&)>& Play,
    std::chrono::seconds TimeLimit, bool* Finished = nullptr) {
    const auto Deadline = std::chrono::steady_clock::now() + TimeLimit;
    if (Finished)
        *Finished = false;
    const auto FailsAlike = [&](const std::vector<Event>& Candidate) {
        const std::optional<SessionFault> Found = Play(Candidate);
        return Found && SameKind(*Found, Fault);
    };
    // Nothing after the failing event matters.
    std::vector<Event> Shortest(Events.begin(),
                                Events.begin() +
                                    std::min<std::size_t>(Events.size(), Fault.EventIndex + 1));
    std::size_t Parts = 2;
    while (Shortest.size() >= 2) {
        const std::size_t Size = Shortest.size();
        const std::size_t Chunk = (Size + Parts - 1) / Parts;
        bool Reduced = false;
        for (std::size_t Start = 0; Start < Size; Start += Chunk) {
            if (std::chrono::steady_clock::now() > Deadline)
                return Shortest;
            std::vector<Event> Rest(Shortest.begin(), Shortest.begin() + Start);
            Rest.insert(Rest.end(), Shortest.begin() + std::min(Size, Start + Chunk),
                        Shortest.end());
            if (FailsAlike(Rest)) {
                Shortest = Rest;
                Parts = std::max<std::size_t>(Parts - 1, 2);
                Reduced = true;
                break;
            }
        }
        if (Reduced)
            continue;
        if (Parts >= Size)
            break;
        Parts = std::min(Parts * 2, Size);
    }
    if (Finished)
        *Finished = true;
    return Shortest;
}
