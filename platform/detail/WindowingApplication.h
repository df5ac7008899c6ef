#pragma once

// The windowing system's application as the layer makes it: built from the program's own
// command line, and the one place where an exception thrown while an event is dispatched is
// caught, so that none crosses Qt's event loop. Layer-internal.

#include <QApplication>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace detail {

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
    using ExceptionHandler = std::function<void(std::exception_ptr)>;

    WindowingApplication();

    // Runs for every exception that an event's handling throws; the event counts as handled
    // and the program goes on. Without a handler, the error is written to standard error.
    static void SetExceptionHandler(ExceptionHandler Handler);

    bool notify(QObject* Receiver, QEvent* Event) override;
};

} // namespace detail
