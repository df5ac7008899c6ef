#include "Measures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <unistd.h>

#ifdef RIZ_BENCH_XCB
#include <QGuiApplication>
#include <dlfcn.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {

std::uint64_t RepliesAwaited = 0;

template <class Function> Function Next(const char* Name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, Name));
}

} // namespace

// The program exports these (see bench/CMakeLists.txt), so every wait for a reply of the X
// server, Qt's, Xlib's and libxcb's own, passes through here on its way to libxcb.
extern "C" {

void* xcb_wait_for_reply(xcb_connection_t* C, unsigned int Request, xcb_generic_error_t** E) {
    static const auto Real = Next<decltype(&xcb_wait_for_reply)>("xcb_wait_for_reply");
    ++RepliesAwaited;
    return Real(C, Request, E);
}

void* xcb_wait_for_reply64(xcb_connection_t* C, uint64_t Request, xcb_generic_error_t** E) {
    static const auto Real = Next<decltype(&xcb_wait_for_reply64)>("xcb_wait_for_reply64");
    ++RepliesAwaited;
    return Real(C, Request, E);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* C, xcb_void_cookie_t Cookie) {
    static const auto Real = Next<decltype(&xcb_request_check)>("xcb_request_check");
    ++RepliesAwaited;
    return Real(C, Cookie);
}

} // extern "C"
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

bool WaitUntilActive(QWidget* Window, int TimeoutMs) {
    QElapsedTimer Waited;
    Waited.start();
    for (int Asked = 0; QApplication::activeWindow() != Window && Waited.elapsed() < TimeoutMs;
         ++Asked) {
        // Without a window manager, X drops a request for the focus that carries a time before
        // the focus last changed, as it may when a window just gone had it: asked again, the
        // request carries the time of a later event.
        if (Asked % 20 == 19)
            Window->activateWindow();
        QApplication::processEvents();
        QThread::msleep(5);
    }
    return QApplication::activeWindow() == Window;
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

std::optional<std::uint64_t> XRepliesAwaited() {
#ifdef RIZ_BENCH_XCB
    if (!qApp->nativeInterface<QNativeInterface::QX11Application>())
        return std::nullopt;
    return RepliesAwaited;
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
