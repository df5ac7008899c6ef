#include <rizeriveva/app/detail/WindowingApplication.h>

#include <rizeriveva/core/detail/EventBoundary.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace rizeriveva::detail {

namespace {

std::vector<std::string> ReadCommandLine() {
    std::ifstream File("/proc/self/cmdline", std::ios::binary);
    const std::string Raw{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    std::vector<std::string> Arguments;
    for (std::size_t Start = 0; Start < Raw.size();) {
        const std::size_t End = std::min(Raw.find('\0', Start), Raw.size());
        Arguments.emplace_back(Raw, Start, End - Start);
        Start = End + 1;
    }
    if (Arguments.empty())
        Arguments.push_back(ExecutablePath());
    return Arguments;
}

} // namespace

std::string ExecutablePath() {
    std::error_code Error;
    const auto Executable = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? std::string("application") : Executable.string();
}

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

bool WindowingApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ReportEscapedError(std::current_exception());
        return true;
    }
}

} // namespace rizeriveva::detail
