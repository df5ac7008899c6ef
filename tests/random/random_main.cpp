// Plays seeded random sessions on the demonstration and checks its invariants after every
// event. A failure prints its seed and the shortest event list that still fails.
//
//   random_events [--seeds FIRST-LAST] [--events N] [--progress SECONDS]
//   random_events [--seeds FIRST-LAST] [--events N] --list yes   prints the sessions' events
//   random_events --replay FILE [--cap N]   plays a list that a failure printed, showing the
//                                           bar after each event

#include "random_program.h"
#include "random_session.h"

#include <sstream>

using namespace rizeriveva;

namespace {

std::string DescribeFigures(const SessionFigures& Figures) {
    std::ostringstream Out;
    Out << "children opened " << Figures.ChildrenOpened << ", closed " << Figures.ChildrenClosed
        << "; arrangements " << Figures.Arrangements << "; most buttons at once "
        << Figures.MostButtons << "; warning boxes " << Figures.WarningBoxes << "; popups opened "
        << Figures.PopupsOpened;
    return Out.str();
}

} // namespace

int main(int argc, char** argv) {
    const RandomDriver<RandomEvent, SessionFigures> Driver{
        "random_events",
        PlanSession,
        [](const EventList& Events, int Cap, const std::function<void(int)>& OnEvent,
           SessionFigures* Figures) { return PlaySession(Events, Cap, OnEvent, Figures); },
        FormatEvent,
        ParseEvents,
        DescribeBar,
        DescribeFigures};
    return RandomProgramMain(argc, argv, Driver);
}
