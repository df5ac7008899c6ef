// Plays seeded random sessions on a plain Qt host of the task bar's Qt face and checks its
// invariants after every event. A failure prints its seed and the shortest event list that
// still fails, each event with the host's call it stands for.
//
//   face_random_events [--seeds FIRST-LAST] [--events N] [--progress SECONDS]
//   face_random_events [--seeds FIRST-LAST] [--events N] --list yes
//   face_random_events --replay FILE [--cap N]   shows the bar after each event

#include "face_session.h"
#include "random_program.h"

#include <sstream>

namespace {

std::string DescribeFigures(const FaceFigures& Figures) {
    std::ostringstream Out;
    Out << "windows made " << Figures.WindowsMade << "; clicks and keys on buttons "
        << Figures.Clicks << "; warning boxes " << Figures.WarningBoxes << "; most buttons at once "
        << Figures.MostButtons;
    return Out.str();
}

} // namespace

int main(int argc, char** argv) {
    const RandomDriver<FaceEvent, FaceFigures> Driver{
        "face_random_events",
        PlanFaceSession,
        [](const FaceEventList& Events, int Cap, const std::function<void(int)>& OnEvent,
           FaceFigures* Figures) { return PlayFaceSession(Events, Cap, OnEvent, Figures); },
        FormatFaceEvent,
        ParseFaceEvents,
        DescribeFaceSession,
        DescribeFigures};
    return RandomProgramMain(argc, argv, Driver);
}
