#pragma once

// One request to activate a top-level window of the program, from the moment the program makes
// it until the windowing system answers: the window became Qt's focus window (granted), or it
// did not within the time a windowing system takes (refused: a windowing system that refuses
// says nothing, and some give a program no way at all to activate its windows). Layer-internal.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;
class QWindow;

namespace rizeriveva::detail {

class ActivationRequest final : public QObject {
public:
    using AnswerHandler = std::function<void(bool Granted)>;

    // The longest wait for the window that holds the user's input to become Qt's focus window;
    // the request then goes out all the same.
    static constexpr int InputFocusWaitMs = 500;
    // The time the windowing system has to activate the window once asked.
    static constexpr int AnswerWaitMs = 1000;

    // Asks for Window's activation, now or once the window that holds the user's input is
    // Qt's focus window. Answered runs once, from the event loop; never if the request goes
    // first.
    ActivationRequest(QWidget& Window, AnswerHandler Answered);

private:
    void Send();
    void FocusWindowChanged(QWindow* Now);
    void TimeIsUp();
    bool WindowIsFocused() const;
    // The last thing the request does: the handler may destroy it.
    void Answer(bool Granted);

    QPointer<QWidget> FWindow;
    QPointer<QWindow> FInputWindow; // while the request waits for it to take the focus
    AnswerHandler FAnswered;
    QTimer FDeadline;
    bool FSent = false;
};

} // namespace rizeriveva::detail
