/*
 * Builds a host, its model, the invariants and a player, then plays the list until the first fault
 * or its end. Each event is bracketed by BeforeEvent and AfterEvent, and an exception counts as a
 * fault of that event. The host lives in an inner block, so it is gone before the last settling.
 */
#include "face_session.h"

#include "face_host.h"
#include "face_model.h"
#include "face_player.h"

#include <exception>

namespace {

FaceHost* Playing = nullptr;

} // namespace

std::optional<SessionFault> PlayFaceSession(const FaceEventList& Events, int Cap,
                                            const std::function<void(int)>& OnEvent,
                                            FaceFigures* Figures) {
    std::optional<SessionFault> Fault;
    {
        FaceHost Host;
        FaceModel Model(Host);
        FaceInvariants Invariants(Host, Model);
        FacePlayer Player(Host, Model, Invariants, Cap);
        Playing = &Host;
        SettleHost();
        Invariants.BeforeEvent();
        // The host is checked before any event too; a fault found here carries index -1.
        if (std::string Found = Invariants.AfterEvent(); !Found.empty())
            Fault = SessionFault{-1, Found};
        for (int K = 0; !Fault && K < static_cast<int>(Events.size()); ++K) {
            Invariants.BeforeEvent();
            try {
                Player.Play(Events[K]);
            } catch (const std::exception& Error) {
                Fault = SessionFault{K, std::string("exception: ") + Error.what()};
                break;
            }
            if (std::string Found = Invariants.AfterEvent(); !Found.empty())
                Fault = SessionFault{K, Found + "\n    (" + DescribeFaceHost(Host) + ")"};
            else if (OnEvent)
                OnEvent(K);
        }
        if (Figures) {
            FaceFigures Added = Invariants.Figures();
            Added.WindowsMade = Player.WindowsMade();
            *Figures += Added;
        }
        // Cleared while the host still lives, so DescribeFaceSession never follows a dangling
        // pointer.
        Playing = nullptr;
    }
    SettleHost();
    return Fault;
}

std::string DescribeFaceSession() {
    return Playing ? DescribeFaceHost(*Playing) : std::string("no session");
}
