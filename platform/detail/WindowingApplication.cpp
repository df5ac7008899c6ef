#include "detail/WindowingApplication.h"

#include <QDebug>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace detail {

namespace {

WindowingApplication::ExceptionHandler& InstalledHandler() {
    static WindowingApplication::ExceptionHandler Handler;
    return Handler;
}

std::vector<std::string> ReadCommandLine() {
    std::ifstream File("/proc/self/cmdline", std::ios::binary);
    const std::string Raw{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    std::vector<std::string> Arguments;
    for (std::size_t Start = 0; Start < Raw.size();) {
        const std::size_t End = std::min(Raw.find('\0', Start), Raw.size());
        Arguments.emplace_back(Raw, Start, End - Start);
        Start = End + 1;
    }
    if (Arguments.empty()) {
        std::error_code Error;
        const auto Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
        Arguments.push_back(Error ? std::string("application") : Executable.string());
    }
    return Arguments;
}

} // namespace

ProgramArguments::ProgramArguments() : FArguments(ReadCommandLine()) {
    for (std::string& Argument : FArguments)
        FArgv.push_back(Argument.data());
    FArgc = static_cast<int>(FArguments.size());
    FArgv.push_back(nullptr);
}

// Qt takes its own options (-platform, -display, -style, -reverse...) out of the list it is
// given; our copy outlives it, as Qt requires.
WindowingApplication::WindowingApplication() : QApplication(FArgc, FArgv.data()) {
}

void WindowingApplication::SetExceptionHandler(ExceptionHandler Handler) {
    InstalledHandler() = std::move(Handler);
}

bool WindowingApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        if (const ExceptionHandler& Handler = InstalledHandler()) {
            try {
                Handler(std::current_exception());
            } catch (...) {
                qWarning("An error occurred while an earlier error was being reported");
            }
        } else {
            qWarning("An event's handling ended in an error that nobody handled");
        }
        return true;
    }
}

} // namespace detail
