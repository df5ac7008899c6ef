#pragma once

// The windowing system's application as the layer makes it: built from the program's own
// command line, and the last stop for an error that escapes while an event is dispatched (the
// layer's own entry points stop theirs first; see EventBoundary.h). Layer-internal.

#include <QApplication>

#include <string>
#include <vector>

namespace rizeriveva::detail {

// The running program's executable file, or "application" when the system does not say.
std::string ExecutablePath();

// The program's arguments as the system started it, kept alive for as long as Qt may read them.
class ProgramArguments {
public:
    // Reads /proc/self/cmdline; falls back to the executable's path alone.
    ProgramArguments();

protected:
    int FArgc = 0;
    std::vector<std::string> FArguments;
    std::vector<char*> FArgv;
};

class WindowingApplication : private ProgramArguments, public QApplication {
public:
    WindowingApplication();

    // An error that reaches this far (from a program's own connection to a Qt signal, say) is
    // reported as the layer's own are, and the event counts as handled.
    bool notify(QObject* Receiver, QEvent* Event) override;
};

} // namespace rizeriveva::detail
