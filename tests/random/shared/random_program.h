#pragma once

// The frame of a random-event program, whatever it drives: seeded sessions one after the
// other with their progress and figures, a failure reported with its seed and the shortest
// list that still fails, a printed list replayed with the state after each event, and the
// sessions listed. A driver brings its events, how a seed plans them and how a session plays
// them; a crash names its seed and event (crash_report.h).

#include "crash_report.h"
#include "random_options.h"
#include "session_fault.h"
#include "shortest_list.h"

#include <QApplication>

#include <chrono>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// How a seed's session goes: its events, and how many windows it may open at once.
template <class Event> struct SeededPlan {
    std::uint64_t Seed = 0;
    int Cap = 0;
    std::vector<Event> Events;
};

template <class Event, class Figures> struct RandomDriver {
    using Events = std::vector<Event>;
    const char* Program;
    std::function<SeededPlan<Event>(std::uint64_t Seed, int EventCount)> Plan;
    // Plays a session from a fresh start and leaves nothing behind; OnEvent, if given, runs
    // after each event, and Figures, if given, adds up what the session went through.
    std::function<std::optional<SessionFault>(
        const Events&, int Cap, const std::function<void(int)>& OnEvent, Figures* Added)>
        Play;
    std::function<std::string(const Event&)> FormatEvent;
    // Throws std::invalid_argument naming the line it cannot read.
    std::function<Events(const std::string&)> ParseEvents;
    // One line on what the program shows now, for following a replay.
    std::function<std::string()> DescribeState;
    std::function<std::string(const Figures&)> DescribeFigures;
};

template <class Event>
std::string FormatEventList(const std::vector<Event>& Events,
                            const std::function<std::string(const Event&)>& Format) {
    std::string Text;
    for (const Event& One : Events)
        Text += Format(One) + "\n";
    return Text;
}

namespace random_program {

// Delta debugging a crowded session replays hundreds of windows for every try.
constexpr std::chrono::seconds ShrinkTimeLimit(600);

template <class Event, class Figures>
int Report(const RandomDriver<Event, Figures>& Driver, std::uint64_t Seed,
           const std::vector<Event>& Events, int Cap, const SessionFault& Fault) {
    std::cout << "FAIL seed " << Seed << " after event " << Fault.EventIndex << ": "
              << Fault.Message << "\nshrinking " << Fault.EventIndex + 1 << " events..."
              << std::endl;
    const auto Play = [&](const std::vector<Event>& Candidate) {
        return Driver.Play(Candidate, Cap, {}, nullptr);
    };
    bool Finished = false;
    const std::vector<Event> Shortest =
        ShortestFailingList<Event>(Events, Fault, Play, ShrinkTimeLimit, &Finished);
    const std::optional<SessionFault> Again = Play(Shortest);
    std::cout << (Finished ? "shortest" : "time is up; shortest so far") << " failing list (seed "
              << Seed << ", --cap " << Cap << ", " << Shortest.size()
              << " events): " << (Again ? Again->Message : std::string("(no longer fails)")) << "\n"
              << FormatEventList(Shortest, Driver.FormatEvent) << std::flush;
    return 1;
}

template <class Event, class Figures>
int Replay(const RandomDriver<Event, Figures>& Driver, const RandomOptions& Run) {
    const std::vector<Event> Events =
        Driver.ParseEvents(ReadReplayFile(Driver.Program, Run.ReplayFile));
    const auto Follow = [&](int Index) {
        std::cout << Driver.FormatEvent(Events[Index]) << "\n    " << Driver.DescribeState()
                  << "\n";
    };
    if (const std::optional<SessionFault> Fault =
            Driver.Play(Events, Run.ReplayCap, Follow, nullptr))
        return Report(Driver, 0, Events, Run.ReplayCap, *Fault);
    std::cout << "replayed " << Events.size() << " events: no fault\n";
    return 0;
}

} // namespace random_program

// Runs the program's command line (random_options.h) once Qt's application object exists.
template <class Event, class Figures>
int RunRandomProgram(const RandomDriver<Event, Figures>& Driver, const RandomOptions& Run) {
    ReportCrashesFromNowOn(Driver.Program);
    if (!Run.ReplayFile.empty())
        return random_program::Replay(Driver, Run);
    if (Run.ListOnly) {
        for (std::uint64_t Seed = Run.FirstSeed; Seed <= Run.LastSeed; ++Seed) {
            const SeededPlan<Event> Plan = Driver.Plan(Seed, Run.Events);
            std::cout << "# seed " << Seed << ", --cap " << Plan.Cap << "\n"
                      << FormatEventList(Plan.Events, Driver.FormatEvent);
        }
        return 0;
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point Start = Clock::now();
    Clock::time_point LastProgress = Start;
    long long Played = 0;
    Figures Added;
    const auto Seconds = [&] {
        return std::chrono::duration<double>(Clock::now() - Start).count();
    };
    for (std::uint64_t Seed = Run.FirstSeed; Seed <= Run.LastSeed; ++Seed) {
        const SeededPlan<Event> Plan = Driver.Plan(Seed, Run.Events);
        NoteCrashPosition(Seed, 0);
        const auto Count = [&](int Index) {
            ++Played;
            NoteCrashPosition(Seed, Index + 1);
        };
        if (const std::optional<SessionFault> Fault =
                Driver.Play(Plan.Events, Plan.Cap, Count, &Added))
            return random_program::Report(Driver, Seed, Plan.Events, Plan.Cap, *Fault);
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
              << Driver.DescribeFigures(Added) << std::endl;
    return 0;
}

// The whole main of a random-event program: Qt's application as a host program has it,
// offscreen unless told otherwise, Qt's notes quiet, and no end when the last window closes.
template <class Event, class Figures>
int RandomProgramMain(int argc, char** argv, const RandomDriver<Event, Figures>& Driver) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietPlatformNotes();
    QApplication App(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RunRandomProgram(Driver, ReadRandomOptions(Driver.Program, argc, argv));
}
