#pragma once

// Where Qt calls into the layer. Qt's own frames are not built to be unwound: an error that a
// handler lets escape must stop before it reaches them, or Qt's state is left half changed.
// Every place where an event, a signal or a queued call of Qt's enters the layer does its work
// through Guarded, which hands such an error to the application's exception handler; the
// program goes on. Layer-internal.

#include <exception>
#include <functional>
#include <utility>

namespace rizeriveva::detail {

using ExceptionReporter = std::function<void(std::exception_ptr)>;

// The application object installs the one reporter.
void SetExceptionReporter(ExceptionReporter Reporter);
// Hands Error to the reporter; without one, or should the reporter itself fail, it is written
// to standard error.
void ReportEscapedError(std::exception_ptr Error) noexcept;

template <class Work> void Guarded(Work&& Call) noexcept {
    try {
        std::forward<Work>(Call)();
    } catch (...) {
        ReportEscapedError(std::current_exception());
    }
}

} // namespace rizeriveva::detail
