#include "crash_report.h"

#include <csignal>
#include <initializer_list>

#include <unistd.h>

namespace {

// A signal handler may only read what is ready and write with write(2).
volatile std::sig_atomic_t CurrentSeed = 0;
volatile std::sig_atomic_t CurrentEvent = 0;

void WriteText(const char* Text) {
    int Length = 0;
    while (Text[Length])
        ++Length;
    [[maybe_unused]] const auto Written = write(2, Text, Length);
}

void WriteNumber(long Number) {
    char Digits[24];
    int First = sizeof Digits - 1;
    Digits[First] = '\0';
    do {
        Digits[--First] = static_cast<char>('0' + Number % 10);
        Number /= 10;
    } while (Number > 0);
    WriteText(Digits + First);
}

void ReportCrash(int Signal) {
    WriteText("\nrandom_events: crashed in seed ");
    WriteNumber(CurrentSeed);
    WriteText(" during event ");
    WriteNumber(CurrentEvent);
    WriteText(" (counted from 0)\n");
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

} // namespace

void ReportCrashesFromNowOn() {
    for (int Signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(Signal, ReportCrash);
}

void NoteCrashPosition(std::uint64_t Seed, int Event) {
    CurrentSeed = static_cast<std::sig_atomic_t>(Seed);
    CurrentEvent = Event;
}
