/*
 * Reads the command line and the replay file of a random-event program and filters Qt's messages.
 * Bad input of either kind ends in RandomUsage, which exits, so callers only ever receive usable
 * results.
 */
#include "random_options.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

void RandomUsage(const char* Program, const std::string& Problem) {
    std::cerr << Program << ": " << Problem << "\n"
              << "usage: " << Program << " [--seeds FIRST-LAST] [--events N] [--progress SECONDS]\n"
              << "       " << Program << " [--seeds FIRST-LAST] [--events N] --list yes\n"
              << "       " << Program << " --replay FILE [--cap N]\n";
    std::exit(2);
}

RandomOptions ReadRandomOptions(const char* Program, int argc, char** argv) {
    RandomOptions Read;
    for (int K = 1; K < argc; ++K) {
        const std::string Name = argv[K];
        // Every option takes a value, which is why even --list is followed by a yes.
        if (K + 1 >= argc)
            RandomUsage(Program, "missing value after " + Name);
        const std::string Value = argv[++K];
        try {
            if (Name == "--seeds") {
                // "3-9" gives seeds 3 to 9. Without a dash the whole value is one seed, so "7"
                // gives 7 to 7; "5-" leaves an empty number, which std::stoull rejects.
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
                RandomUsage(Program, "unknown option " + Name);
            }
        } catch (const std::logic_error&) {
            // std::logic_error is the base of both exceptions the number conversions throw, for
            // text that is no number and for one out of range.
            RandomUsage(Program, "bad value for " + Name + ": " + Value);
        }
    }
    // Zero events pass this check; only a negative count or a reversed seed range is refused.
    if (Read.LastSeed < Read.FirstSeed || Read.Events < 0)
        RandomUsage(Program, "empty range");
    return Read;
}

std::string ReadReplayFile(const char* Program, const std::string& File) {
    std::ifstream In(File);
    if (!In)
        RandomUsage(Program, "cannot read " + File);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

namespace {

void WarningsOnly(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    // The phrase is matched whatever the message type, so a warning containing it is dropped too.
    if (Type == QtDebugMsg || Type == QtInfoMsg || Text.contains("does not support"))
        return;
    std::cerr << qPrintable(qFormatLogMessage(Type, Context, Text)) << std::endl;
}

} // namespace

void QuietPlatformNotes() {
    qInstallMessageHandler(WarningsOnly);
}
