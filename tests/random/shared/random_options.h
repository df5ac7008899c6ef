#pragma once

// The command line of a random-event program, the same for every driver:
//
//   PROGRAM [--seeds FIRST-LAST] [--events N] [--progress SECONDS]
//   PROGRAM [--seeds FIRST-LAST] [--events N] --list yes   prints the sessions' events
//   PROGRAM --replay FILE [--cap N]   plays a list that a failure printed, showing the state
//                                     after each event

#include <cstdint>
#include <string>

struct RandomOptions {
    std::uint64_t FirstSeed = 1;
    std::uint64_t LastSeed = 10;
    int Events = 200;
    double ProgressSeconds = 0;
    std::string ReplayFile;
    bool ListOnly = false;
    int ReplayCap = 12;
};

// Exits with status 2 and the usage on a line it cannot read.
RandomOptions ReadRandomOptions(const char* Program, int argc, char** argv);
[[noreturn]] void RandomUsage(const char* Program, const std::string& Problem);
// The text of FILE, or the usage when it cannot be read.
std::string ReadReplayFile(const char* Program, const std::string& File);
// Qt's notes about what the offscreen platform cannot do would drown the report; from now on
// only warnings and worse reach the standard error.
void QuietPlatformNotes();
