#include "Measures.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <unistd.h>

#ifdef RIZ_BENCH_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace bench {

long ResidentKiB() {
    // The second field of statm: resident pages.
    std::ifstream Statm("/proc/self/statm");
    long Size = 0;
    long Resident = 0;
    Statm >> Size >> Resident;
    return Resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void ProcessEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

PaintWatch::PaintWatch(QWidget* Window) : FWindow(Window) {
    // Watched on the application: the window's own face may be covered by its children and
    // never be painted itself.
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    qApp->removeEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Paint && Watched->isWidgetType() &&
        (!FWindow || static_cast<QWidget*>(Watched)->window() == FWindow)) {
        FPainted = true;
        if (FLoop)
            FLoop->quit();
    }
    return false;
}

bool PaintWatch::Wait(int TimeoutMs) {
    if (FPainted)
        return true;
    QEventLoop Loop;
    QTimer::singleShot(TimeoutMs, &Loop, &QEventLoop::quit);
    FLoop = &Loop;
    Loop.exec();
    FLoop = nullptr;
    return FPainted;
}

std::optional<std::uint64_t> XRequestsSent() {
#ifdef RIZ_BENCH_XCB
    auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!X11 || !X11->connection())
        return std::nullopt;
    // A no-op request, only queued, learns the next sequence number; it is not counted.
    static std::uint64_t Asked = 0;
    ++Asked;
    return xcb_no_operation(X11->connection()).sequence - Asked;
#else
    return std::nullopt;
#endif
}

struct ModalBoxCloser::Watch {
    QTimer Timer;
};

ModalBoxCloser::ModalBoxCloser() : FWatch(std::make_unique<Watch>()) {
    QObject::connect(&FWatch->Timer, &QTimer::timeout, [] {
        if (QWidget* Box = QApplication::activeModalWidget())
            Box->close();
    });
    FWatch->Timer.start(5);
}

ModalBoxCloser::~ModalBoxCloser() = default;

} // namespace bench
