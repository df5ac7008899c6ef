/*
 * Plays an event list on a freshly started demonstration and, given a failing list, cuts it down
 * by playing shorter candidates the same way. PlaySession sets PlayEvents between StartDemo and
 * EndDemo, and every try of ShortestFailingList goes through it, so each candidate begins from a
 * new start-up. A session stops at its first fault, whose index then bounds what has to be shrunk.
 */
#include "random_session.h"

#include "demo_fixture.h"
#include "demo_invariants.h"
#include "event_player.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <exception>

using namespace rizeriveva;
using namespace demo;

namespace {

void StartDemo() {
    Application->Initialize();
    Application->CreateForm(DemoMain);
    DemoMain->Show();
    ActivateWindow(detail::WidgetOf(DemoMain));
}

void EndDemo() {
    ResetApplication();
    DemoMain = nullptr;
}

std::optional<SessionFault> PlayEvents(DemoInvariants& Invariants, const EventList& Events,
                                       int ChildCap, const std::function<void(int)>& OnEvent) {
    EventPlayer Player(ChildCap, Invariants.Answerer());
    Invariants.BeforeEvent();
    // Checks the start-up before any event is played. With the index -1, ShortestFailingList keeps
    // -1 + 1 = 0 events and has nothing to shrink.
    if (std::string Fault = Invariants.AfterEvent(); !Fault.empty())
        return SessionFault{-1, Fault};
    for (int K = 0; K < static_cast<int>(Events.size()); ++K) {
        Invariants.BeforeEvent();
        try {
            Player.Play(Events[K]);
        } catch (const std::exception& Error) {
            return SessionFault{K, std::string("exception: ") + Error.what()};
        }
        if (std::string Fault = Invariants.AfterEvent(); !Fault.empty())
            return SessionFault{K, Fault};
        // Not reached for the event that fails.
        if (OnEvent)
            OnEvent(K);
    }
    return std::nullopt;
}

// Faults of one kind share the words before the first colon.
std::string KindOf(const std::string& Message) {
    return Message.substr(0, Message.find(':'));
}

} // namespace

std::optional<SessionFault> PlaySession(const EventList& Events, int ChildCap,
                                        const std::function<void(int)>& OnEvent,
                                        SessionFigures* Figures) {
    StartDemo();
    std::optional<SessionFault> Fault;
    {
        // The block ends the life of Invariants before EndDemo takes down the forms it was
        // checking.
        DemoInvariants Invariants;
        Fault = PlayEvents(Invariants, Events, ChildCap, OnEvent);
        if (Figures)
            *Figures += Invariants.Figures();
    }
    EndDemo();
    return Fault;
}

EventList ShortestFailingList(const EventList& Events, int ChildCap, const SessionFault& Fault,
                              std::chrono::seconds TimeLimit, bool* Finished) {
    const auto Deadline = std::chrono::steady_clock::now() + TimeLimit;
    if (Finished)
        *Finished = false;
    // Only the words before the first colon have to agree, since details may change as events drop
    // out. Any exception therefore matches any other.
    const auto FailsAlike = [&](const EventList& Candidate) {
        const std::optional<SessionFault> Found = PlaySession(Candidate, ChildCap);
        return Found && KindOf(Found->Message) == KindOf(Fault.Message);
    };
    // Nothing after the failing event matters.
    EventList Shortest(Events.begin(), Events.begin() + (Fault.EventIndex + 1));
    std::size_t Parts = 2;
    while (Shortest.size() >= 2) {
        const std::size_t Size = Shortest.size();
        // Rounded up so that the chunks cover the whole list: 10 events in 4 parts give chunks of
        // 3, 3, 3 and 1.
        const std::size_t Chunk = (Size + Parts - 1) / Parts;
        bool Reduced = false;
        for (std::size_t Start = 0; Start < Size; Start += Chunk) {
            if (std::chrono::steady_clock::now() > Deadline)
                return Shortest;
            EventList Rest(Shortest.begin(), Shortest.begin() + Start);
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
        // The chunks were single events in this round, and leaving out any one of them lost the
        // fault, so no finer split remains.
        if (Parts >= Size)
            break;
        Parts = std::min(Parts * 2, Size);
    }
    if (Finished)
        *Finished = true;
    return Shortest;
}
