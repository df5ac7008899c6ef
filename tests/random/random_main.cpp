// Plays seeded random sessions on the demonstration and checks its invariants after every
// event. A failure prints its seed and the shortest event list that still fails.
//
//   random_events [--seeds FIRST-LAST] [--events N] [--progress SECONDS]
//   random_events [--seeds FIRST-LAST] [--events N] --list yes   prints the sessions' events
//   random_events --replay FILE [--cap N]   plays a list that a failure printed, showing the
//                                           bar after each event

#include "crash_report.h"
#include "random_session.h"

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using namespace rizeriveva;

namespace {

// Delta debugging a crowded bar replays hundreds of windows for every try.
constexpr std::chrono::seconds ShrinkTimeLimit(600);

struct Options {
    std::uint64_t FirstSeed = 1;
    std::uint64_t LastSeed = 10;
    int Events = 200;
    double ProgressSeconds = 0;
    std::string ReplayFile;
    bool ListOnly = false;
    int ReplayCap = 12;
};

[[noreturn]] void Usage(const std::string& Problem) {
    std::cerr << "random_events: " << Problem << "\n"
              << "usage: random_events [--seeds FIRST-LAST] [--events N] [--progress SECONDS]\n"
              << "       random_events [--seeds FIRST-LAST] [--events N] --list yes\n"
              << "       random_events --replay FILE [--cap N]\n";
    std::exit(2);
}

Options ReadOptions(int argc, char** argv) {
    Options Read;
    for (int K = 1; K < argc; ++K) {
        const std::string Name = argv[K];
        if (K + 1 >= argc)
            Usage("missing value after " + Name);
        const std::string Value = argv[++K];
        try {
            if (Name == "--seeds") {
                const std::size_t Dash = Value.find('-');
                Read.FirstSeed = std::stoull(Value.substr(0, Dash));
                Read.LastSeed = Dash == std::string::npos ? Read.FirstSeed
                                                          : std::stoull(Value.substr(Dash + 1));
            } else if (Name == "--events") {
                Read.Events = std::stoi(Value);
            } else if (Name == "--progress") {
                Read.ProgressSeconds = std::stod(Value);
            } else if (Name == "--replay") {
                Read.ReplayFile = Value;
            } else if (Name == "--list") {
                Read.ListOnly = Value == "yes";
            } else if (Name == "--cap") {
                Read.ReplayCap = std::stoi(Value);
            } else {
                Usage("unknown option " + Name);
            }
        } catch (const std::logic_error&) {
            Usage("bad value for " + Name + ": " + Value);
        }
    }
    if (Read.LastSeed < Read.FirstSeed || Read.Events < 0)
        Usage("empty range");
    return Read;
}

int Report(std::uint64_t Seed, const EventList& Events, int ChildCap, const SessionFault& Fault) {
    std::cout << "FAIL seed " << Seed << " after event " << Fault.EventIndex << ": "
              << Fault.Message << "\nshrinking " << Fault.EventIndex + 1 << " events..."
              << std::endl;
    bool Finished = false;
    const EventList Shortest =
        ShortestFailingList(Events, ChildCap, Fault, ShrinkTimeLimit, &Finished);
    const std::optional<SessionFault> Again = PlaySession(Shortest, ChildCap);
    std::cout << (Finished ? "shortest" : "time is up; shortest so far") << " failing list (seed "
              << Seed << ", --cap " << ChildCap << ", " << Shortest.size()
              << " events): " << (Again ? Again->Message : std::string("(no longer fails)")) << "\n"
              << FormatEvents(Shortest) << std::flush;
    return 1;
}

int Replay(const Options& Run) {
    std::ifstream In(Run.ReplayFile);
    if (!In)
        Usage("cannot read " + Run.ReplayFile);
    std::ostringstream Text;
    Text << In.rdbuf();
    const EventList Events = ParseEvents(Text.str());
    const auto Follow = [&](int Index) {
        std::cout << FormatEvent(Events[Index]) << "\n    " << DescribeBar() << "\n";
    };
    if (const std::optional<SessionFault> Fault = PlaySession(Events, Run.ReplayCap, Follow))
        return Report(0, Events, Run.ReplayCap, *Fault);
    std::cout << "replayed " << Events.size() << " events: no fault\n";
    return 0;
}

// Qt's notes about what the offscreen platform cannot do would drown the report.
void QuietPlatformNotes(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type == QtDebugMsg || Type == QtInfoMsg || Text.contains("does not support"))
        return;
    std::cerr << qPrintable(qFormatLogMessage(Type, Context, Text)) << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietPlatformNotes);
    QApplication App(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const Options Run = ReadOptions(argc, argv);
    ReportCrashesFromNowOn();
    if (!Run.ReplayFile.empty())
        return Replay(Run);
    if (Run.ListOnly) {
        for (std::uint64_t Seed = Run.FirstSeed; Seed <= Run.LastSeed; ++Seed) {
            const SessionPlan Plan = PlanSession(Seed, Run.Events);
            std::cout << "# seed " << Seed << ", --cap " << Plan.ChildCap << "\n"
                      << FormatEvents(Plan.Events);
        }
        return 0;
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point Start = Clock::now();
    Clock::time_point LastProgress = Start;
    long long Played = 0;
    SessionFigures Figures;
    const auto Seconds = [&] {
        return std::chrono::duration<double>(Clock::now() - Start).count();
    };
    for (std::uint64_t Seed = Run.FirstSeed; Seed <= Run.LastSeed; ++Seed) {
        const SessionPlan Plan = PlanSession(Seed, Run.Events);
        NoteCrashPosition(Seed, 0);
        const auto Count = [&](int Index) {
            ++Played;
            NoteCrashPosition(Seed, Index + 1);
        };
        const std::optional<SessionFault> Fault =
            PlaySession(Plan.Events, Plan.ChildCap, Count, &Figures);
        if (Fault)
            return Report(Seed, Plan.Events, Plan.ChildCap, *Fault);
        if (Run.ProgressSeconds > 0 &&
            std::chrono::duration<double>(Clock::now() - LastProgress).count() >=
                Run.ProgressSeconds) {
            LastProgress = Clock::now();
            std::cout << "seed " << Seed << ": " << Played << " events in " << Seconds() << " s, "
                      << static_cast<long long>(Played / Seconds()) << " events/s" << std::endl;
        }
    }
    const double Total = Seconds();
    std::cout << "passed: " << Run.LastSeed - Run.FirstSeed + 1 << " seeds (" << Run.FirstSeed
              << "-" << Run.LastSeed << "), " << Played << " events, " << Total << " s, "
              << static_cast<long long>(Played / Total) << " events/s\n"
              << "children opened " << Figures.ChildrenOpened << ", closed "
              << Figures.ChildrenClosed << "; arrangements " << Figures.Arrangements
              << "; most buttons at once " << Figures.MostButtons << "; warning boxes "
              << Figures.WarningBoxes << "; popups opened " << Figures.PopupsOpened << std::endl;
    return 0;
}
