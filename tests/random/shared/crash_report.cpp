#include "crash_report.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

#include <signal.h>
#include <unistd.h>

#ifdef RIZ_UNDER_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A signal handler may only read what is lock-free and write with write(2).
std::atomic<std::uint64_t> CurrentSeed{0};
std::atomic<int> CurrentEvent{0};
// The sanitizer ends its report with an abort, which must not name the position twice.
std::atomic<bool> PositionWritten{false};
// Set once, before any handler is in place.
const char* ProgramName = "random";
static_assert(std::atomic<std::uint64_t>::is_always_lock_free &&
              std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void WriteText(const char* Text) {
    int Length = 0;
    while (Text[Length])
        ++Length;
    [[maybe_unused]] const auto Written = write(2, Text, Length);
}

void WriteNumber(std::uint64_t Number) {
    char Digits[24];
    int First = sizeof Digits - 1;
    Digits[First] = '\0';
    do {
        Digits[--First] = static_cast<char>('0' + Number % 10);
        Number /= 10;
    } while (Number > 0);
    WriteText(Digits + First);
}

void WriteCrashPosition() {
    if (PositionWritten.exchange(true))
        return;
    WriteText("\n");
    WriteText(ProgramName);
    WriteText(": crashed in seed ");
    WriteNumber(CurrentSeed.load());
    WriteText(" during event ");
    WriteNumber(static_cast<std::uint64_t>(CurrentEvent.load()));
    WriteText(" (counted from 0)\n");
}

void ReportCrash(int Signal) {
    WriteCrashPosition();
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

} // namespace

void ReportCrashesFromNowOn(const char* Program) {
    ProgramName = Program;
#ifdef RIZ_UNDER_ADDRESS_SANITIZER
    // Called once the sanitizer has reported a fault of memory, of undefined behaviour or a
    // crash, whether it then aborts or exits.
    __sanitizer_set_death_callback(WriteCrashPosition);
#endif
    for (int Signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        // A handler already in place is the sanitizer's, which reports the crash with its
        // stack: replacing it would hide both.
        struct sigaction Current {};
        if (sigaction(Signal, nullptr, &Current) == 0 && Current.sa_handler == SIG_DFL)
            std::signal(Signal, ReportCrash);
    }
}

void NoteCrashPosition(std::uint64_t Seed, int Event) {
    CurrentSeed = Seed;
    CurrentEvent = Event;
}
