/*
 * Plays one event list against a freshly started demonstration and reports the first thing that
 * goes wrong. PlaySession starts the program, lets PlayEvents alternate one played event with one
 * check of the invariants, and takes the program down again. BeforeEvent and AfterEvent bracket
 * each event, and playing stops at the first fault.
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
    // The start itself is checked before the first event; a fault in it gets index -1.
    if (std::string Fault = Invariants.AfterEvent(); !Fault.empty())
        return SessionFault{-1, Fault};
    for (int K = 0; K < static_cast<int>(Events.size()); ++K) {
        Invariants.BeforeEvent();
        try {
            Player.Play(Events[K]);
        } catch (const std::exception& Error) {
            // An exception from playing counts as a fault of event K, so the session still reaches
            // EndDemo.
            return SessionFault{K, std::string("exception: ") + Error.what()};
        }
        if (std::string Fault = Invariants.AfterEvent(); !Fault.empty())
            return SessionFault{K, Fault};
        if (OnEvent)
            OnEvent(K);
    }
    return std::nullopt;
}

} // namespace

std::optional<SessionFault> PlaySession(const EventList& Events, int ChildCap,
                                        const std::function<void(int)>& OnEvent,
                                        SessionFigures* Figures) {
    StartDemo();
    std::optional<SessionFault> Fault;
    {
        // The inner block destroys Invariants while the demonstration still stands; EndDemo comes
        // after.
        DemoInvariants Invariants;
        Fault = PlayEvents(Invariants, Events, ChildCap, OnEvent);
        if (Figures)
            *Figures += Invariants.Figures();
    }
    EndDemo();
    return Fault;
}
