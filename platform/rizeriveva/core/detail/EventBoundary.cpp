/*
 * Keeps one reporter for the whole program and hands escaped errors to it, falling back to a Qt
 * warning when none is installed or the reporter throws.
 */
#include <rizeriveva/core/detail/EventBoundary.h>

#include <QtGlobal>

namespace rizeriveva::detail {

namespace {

ExceptionReporter& InstalledReporter() {
    static ExceptionReporter Reporter;
    return Reporter;
}

} // namespace

void SetExceptionReporter(ExceptionReporter Reporter) {
    InstalledReporter() = std::move(Reporter);
}

void ReportEscapedError(std::exception_ptr Error) noexcept {
    try {
        if (const ExceptionReporter& Reporter = InstalledReporter()) {
            Reporter(Error);
            return;
        }
        // Rethrown only to reach the handlers below, which tell whether the error has a text.
        std::rethrow_exception(Error);
    } catch (const std::exception& Unreported) {
        qWarning("An error went unreported: %s", Unreported.what());
    } catch (...) {
        qWarning("An error went unreported");
    }
}

} // namespace rizeriveva::detail
