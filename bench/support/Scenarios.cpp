#include "Scenarios.h"

#include "Measures.h"
#include "TaskBarProgram.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

namespace {

TaskBarProgram* Program = nullptr;
bool AnyFailed = false;

// Ends a scenario with an error, which the program's exit status reports too: a comparison
// whose two programs did not do the same work must not pass for a result.
void Fail(benchmark::State& State, const char* Why) {
    AnyFailed = true;
    State.SkipWithError(Why);
}

// The children a user opens one after the other, each kind in turn, each one's events handled
// before the next click.
void OpenChildren(int Count) {
    for (int K = 0; K < Count; ++K) {
        Program->OpenChild(K % 4);
        ProcessEvents();
    }
}

// Closes the active child as often as there are children: a child that will not close cannot
// hold the run up.
void CloseAllChildren() {
    for (int Left = Program->ChildCount(); Left > 0; --Left) {
        Program->CloseActiveChild();
        ProcessEvents();
    }
}

// The work that the scenarios time, out of line so that callgrind's --toggle-collect counts it
// apart from the set-up around it (bench/callgrind.sh).
[[gnu::noinline]] void TimedOpen(int Count) {
    OpenChildren(Count);
}

[[gnu::noinline]] void TimedClose() {
    CloseAllChildren();
}

bool Started = false;

void StartProgram() {
    Program->Start();
    Started = true;
    ProcessEvents();
}

void EndProgram() {
    if (Started)
        Program->End();
    Started = false;
    ProcessEvents();
}

// The main window with Count children, however many the scenario before left open: opening
// hundreds of children takes seconds, so scenarios that need them share them. The warning box
// that a crowded bar shows is closed as its user would. False when the main window is not the
// active window: the two programs work alike only there (the active child's text takes the
// focus and shows its caret), as on a desktop, where a program's window is active once shown.
[[nodiscard]] bool EnsureChildren(int Count) {
    if (!Started)
        StartProgram();
    while (Program->ChildCount() > Count) {
        Program->CloseActiveChild();
        ProcessEvents();
    }
    const ModalBoxCloser Boxes;
    OpenChildren(Count - Program->ChildCount());
    return WaitUntilActive(Program->MainWindow());
}

constexpr const char* kNotActive = "the main window is not the active window";

// Counts the X requests sent, and the replies waited for, between its construction and Report.
class XRequestCount {
public:
    XRequestCount() : FRequests(XRequestsSent()), FReplies(XRepliesAwaited()) {}
    // Each counter per Unit ("child", "change"): the total divided by Count.
    void Report(benchmark::State& State, double Count, const std::string& Unit = "child") const {
        const auto Requests = XRequestsSent();
        const auto Replies = XRepliesAwaited();
        if (!FRequests || !Requests || !FReplies || !Replies || Count <= 0)
            return;
        State.counters["x_requests_per_" + Unit] =
            static_cast<double>(*Requests - *FRequests) / Count;
        State.counters["x_replies_awaited_per_" + Unit] =
            static_cast<double>(*Replies - *FReplies) / Count;
    }

private:
    std::optional<std::uint64_t> FRequests;
    std::optional<std::uint64_t> FReplies;
};

// Registered first: the resident memory that each child adds is read here, before any other
// scenario has grown the heap. One child is opened and closed beforehand, so that what only
// the first child loads is not counted.
void OpenChildrenOneByOne(benchmark::State& State) {
    const int Count = static_cast<int>(State.range(0));
    EndProgram();
    if (!EnsureChildren(1))
        Fail(State, kNotActive);
    CloseAllChildren();
    for (auto _ : State) {
        const long MemoryBefore = ResidentKiB();
        const XRequestCount Requests;
        TimedOpen(Count);
        State.PauseTiming();
        if (State.iterations() == 0) {
            State.counters["kib_per_child"] =
                static_cast<double>(ResidentKiB() - MemoryBefore) / Count;
            Requests.Report(State, Count);
        }
        if (State.iterations() + 1 < State.max_iterations)
            CloseAllChildren();
        State.ResumeTiming();
    }
}

void CloseAllChildrenOneByOne(benchmark::State& State) {
    const int Count = static_cast<int>(State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        if (!EnsureChildren(Count)) {
            Fail(State, kNotActive);
            break;
        }
        const XRequestCount Requests;
        State.ResumeTiming();
        TimedClose();
        State.PauseTiming();
        if (State.iterations() == 0)
            Requests.Report(State, Count);
        State.ResumeTiming();
    }
}

// Starts the program; false when its main window was not painted.
[[gnu::noinline]] bool TimedStart() {
    PaintWatch Painted;
    Program->Start();
    return Painted.Wait();
}

void StartUpToFirstPaint(benchmark::State& State) {
    // The first start in a process loads fonts, styles and plugins once for all; what is
    // measured is a start in a program that has them.
    EndProgram();
    StartProgram();
    EndProgram();
    for (auto _ : State) {
        if (!TimedStart()) {
            Fail(State, "the main window was not painted");
            break;
        }
        State.PauseTiming();
        Program->End();
        ProcessEvents();
        State.ResumeTiming();
    }
}

// One more child when Count - 1 are open already: how the cost of an open grows.
void AddOneChild(benchmark::State& State) {
    const int Count = static_cast<int>(State.range(0));
    if (!EnsureChildren(Count - 1))
        Fail(State, kNotActive);
    const XRequestCount Requests;
    for (auto _ : State) {
        TimedOpen(1);
        State.PauseTiming();
        Program->CloseActiveChild();
        ProcessEvents();
        State.ResumeTiming();
    }
    // The closing is counted too (a pause stops only the clock): per child, one open and one
    // close.
    Requests.Report(State, static_cast<double>(State.iterations()));
}

// Resizes the main window to the other of two widths; false when the task buttons did not
// take their new width at once. Out of line, so that callgrind's --toggle-collect finds it.
[[gnu::noinline]] bool ToggleWidth(QWidget* Window, int NarrowWidth, bool& Wide) {
    const int WidthBefore = Program->TaskButtonWidth(0);
    Wide = !Wide;
    Window->resize(Wide ? NarrowWidth + 100 : NarrowWidth, Window->height());
    return Program->TaskButtonWidth(0) != WidthBefore;
}

// The main window switched between its width and 100 pixels more, back at its own width when
// this goes; the bar holds a button for every one of Count children.
class WidthToggle {
public:
    WidthToggle(benchmark::State& State, int Count) {
        const bool Active = EnsureChildren(Count);
        FWindow = Program->MainWindow();
        FNarrowWidth = FWindow->width();
        if (!Active)
            Fail(State, kNotActive);
        else if (Program->TaskButtonCount() != Count)
            Fail(State, "the bar does not show a button for every child");
    }
    ~WidthToggle() {
        if (FWide)
            Toggle();
        ProcessEvents();
    }
    WidthToggle(const WidthToggle&) = delete;
    WidthToggle& operator=(const WidthToggle&) = delete;

    // False when the task buttons did not take their new width at once.
    bool Toggle() { return ToggleWidth(FWindow, FNarrowWidth, FWide); }
    QWidget* Window() const { return FWindow; }

private:
    QWidget* FWindow = nullptr;
    int FNarrowWidth = 0;
    bool FWide = false;
};

// A change of the main window's width, which lays every task button out afresh, without the
// repaint that it causes.
void RearrangeButtons(benchmark::State& State) {
    WidthToggle Width(State, static_cast<int>(State.range(0)));
    const XRequestCount Requests;
    for (auto _ : State)
        if (!Width.Toggle()) {
            Fail(State, "the task buttons did not change their width at once");
            break;
        }
    Requests.Report(State, static_cast<double>(State.iterations()), "change");
}

// The same change of width, and the repaint that follows it.
void RearrangeButtonsAndRepaint(benchmark::State& State) {
    WidthToggle Width(State, static_cast<int>(State.range(0)));
    const XRequestCount Requests;
    for (auto _ : State) {
        PaintWatch Painted(Width.Window());
        Width.Toggle();
        if (!Painted.Wait()) {
            Fail(State, "the main window was not repainted");
            break;
        }
        // Whatever else the change queued (the windowing system's answer, say) is handled
        // before the next one, outside the clock.
        State.PauseTiming();
        ProcessEvents();
        State.ResumeTiming();
    }
    Requests.Report(State, static_cast<double>(State.iterations()), "change");
}

} // namespace

int RunScenarios(int argc, char** argv, TaskBarProgram& AProgram) {
    Program = &AProgram;
    const bool Smoke = qEnvironmentVariableIsSet("RIZ_BENCH_SMOKE");
    const auto Times = [Smoke](int Iterations) {
        return Smoke ? 1 : Iterations;
    };
    // 254 children are as many as the bar takes without its warning box; 256 fill it.
    const int Many = Smoke ? 3 : 254;
    const int Full = Smoke ? 4 : 256;

    // Wall-clock time: on an X server part of the work is the server's.
    const auto Register = [](const char* Name, void (*Scenario)(benchmark::State&)) {
        return benchmark::RegisterBenchmark(Name, Scenario)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    };
    // In this order: the first reads the memory, and each leaves the children that the next
    // needs, or some of them.
    Register("open_children", OpenChildrenOneByOne)->Arg(Many)->Iterations(1);
    Register("close_children", CloseAllChildrenOneByOne)->Arg(Many)->Iterations(1);
    Register("startup_to_first_paint", StartUpToFirstPaint)->Iterations(Times(10));
    auto* Add = Register("add_one_child", AddOneChild)->Iterations(Times(20));
    for (int Count : Smoke ? std::vector<int>{2} : std::vector<int>{64, 128, 254})
        Add->Arg(Count);
    Register("rearrange_buttons", RearrangeButtons)
        ->Arg(Full)
        ->Iterations(Times(200))
        ->Unit(benchmark::kMicrosecond);
    Register("rearrange_buttons_and_repaint", RearrangeButtonsAndRepaint)
        ->Arg(Full)
        ->Iterations(Times(50));
    // The pointer rests where neither program's windows are: on an X server, hiding the control
    // under it costs a pointer query, and the two programs place their main windows differently.
    if (QScreen* Screen = QGuiApplication::primaryScreen())
        QCursor::setPos(Screen, Screen->geometry().bottomRight());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EndProgram();
    return AnyFailed ? 1 : 0;
}

} // namespace bench
