#pragma once

// What the scenarios measure with, besides the clock: the process's resident memory, the X
// requests the program sends, and waiting for the windowing system's work to be done.

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

class QEventLoop;
class QWidget;

namespace bench {

// The process's resident set size, in KiB.
long ResidentKiB();

// Handles the events that are waiting, widgets deleted later included.
void ProcessEvents();

// Handles events until Window is the active window, at most TimeoutMs; false when it is not.
bool WaitUntilActive(QWidget* Window, int TimeoutMs = 30000);

// Sees the paints of Window's widgets (of any widget when Window is null) from its
// construction on, so that a paint that comes before Wait is not missed.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* Window = nullptr);
    ~PaintWatch() override;
    // Handles events until a paint has been seen (at once when one has), at most TimeoutMs;
    // false when none came.
    bool Wait(int TimeoutMs = 5000);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QWidget* FWindow;
    QEventLoop* FLoop = nullptr;
    bool FPainted = false;
};

// The number of requests sent to the X server so far on the program's connection, or nothing
// when the program does not run on an X server.
std::optional<std::uint64_t> XRequestsSent();
// How often the program has waited for a reply of the X server so far: at most one round trip
// each (the reply may be there already), or nothing when it does not run on an X server.
std::optional<std::uint64_t> XRepliesAwaited();

// Closes every modal box that opens while it lives, as its user would with OK.
class ModalBoxCloser {
public:
    ModalBoxCloser();
    ~ModalBoxCloser();
    ModalBoxCloser(const ModalBoxCloser&) = delete;
    ModalBoxCloser& operator=(const ModalBoxCloser&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> FWatch;
};

} // namespace bench
