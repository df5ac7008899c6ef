#include <rizeriveva/forms/detail/ActivationRequest.h>

#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/detail/UserInputWindow.h>
#include <rizeriveva/forms/detail/WindowActivator.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace rizeriveva::detail {

ActivationRequest::ActivationRequest(QWidget& Window, AnswerHandler Answered)
    : FWindow(&Window), FAnswered(std::move(Answered)) {
    FDeadline.setSingleShot(true);
    connect(&FDeadline, &QTimer::timeout, this, [this] { Guarded([this] { TimeIsUp(); }); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* Now) { Guarded([this, Now] { FocusWindowChanged(Now); }); });

    // Qt 6.4 asks on behalf of its focus window and has no public way to name another (its
    // Wayland plugin asks the compositor for the activation token with the focus window's
    // surface). A click on a task button reaches the program before Qt has made the clicked
    // window its focus window: the compositor hands the keyboard focus over with the press,
    // but Qt takes it in only after a round trip. Asked at once, the request would speak for
    // the window the user has just left, and a compositor that guards the focus refuses it.
    // So it waits until the window that took the click is Qt's focus window, for a bounded
    // time: a windowing system that never gives it the focus must not keep the window away.
    QWindow* Input = UserInputWindow();
    if (CurrentWindowActivator().JudgesByFocusWindow() && Input && Input->isVisible() &&
        Input != QGuiApplication::focusWindow() && Input != Window.windowHandle()) {
        FInputWindow = Input;
        FDeadline.start(InputFocusWaitMs);
        return;
    }
    // From the event loop: the activation runs handlers, which may end the window's form while
    // whoever made the request is still at work on it.
    QMetaObject::invokeMethod(
        this, [this] { Guarded([this] { Send(); }); }, Qt::QueuedConnection);
}

void ActivationRequest::Send() {
    FSent = true;
    FInputWindow = nullptr;
    FDeadline.start(AnswerWaitMs);
    if (FWindow)
        CurrentWindowActivator().RequestActivation(*FWindow);
    // A window that is already the focus window hears of no change; it has its answer all
    // the same, from the event loop as every answer.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (WindowIsFocused())
                Guarded([this] { Answer(true); });
        },
        Qt::QueuedConnection);
}

void ActivationRequest::FocusWindowChanged(QWindow* Now) {
    if (!FSent) {
        // The user may have gone to the window itself meanwhile: nothing to wait for then.
        if ((Now && Now == FInputWindow) || WindowIsFocused())
            Send();
        return;
    }
    if (WindowIsFocused())
        Answer(true);
}

void ActivationRequest::TimeIsUp() {
    if (!FSent)
        Send();
    else
        Answer(WindowIsFocused());
}

bool ActivationRequest::WindowIsFocused() const {
    const QWindow* Focus = QGuiApplication::focusWindow();
    return FWindow && Focus && Focus == FWindow->windowHandle();
}

void ActivationRequest::Answer(bool Granted) {
    if (!FAnswered)
        return;
    FDeadline.stop();
    disconnect(qGuiApp, nullptr, this, nullptr);
    const AnswerHandler Answered = std::exchange(FAnswered, nullptr);
    Answered(Granted);
}

} // namespace rizeriveva::detail
