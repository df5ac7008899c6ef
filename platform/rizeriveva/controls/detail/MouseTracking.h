#pragma once

// Which control the mouse is over, and which one holds it while a press is in progress: the
// source of the controls' mouse-enter and mouse-leave notifications. Below the control class,
// which installs how a control hears of them. Layer-internal.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace rizeriveva {

class TControl;

namespace detail {

class MouseTracking : public QObject {
public:
    // Tells Control that the mouse entered or left it.
    using MouseNotice = void (*)(TControl& Control);

    // Starts watching the program's mouse events, to tell the controls through Entered and
    // Left; needs the windowing system's application. Idempotent.
    static void Install(MouseNotice Entered, MouseNotice Left);
    void Start();
    // Forgets Control, which is being destroyed.
    static void ControlGone(TControl* Control);

    // The control that holds the mouse while a press on it is in progress.
    static void SetCaptureControl(TControl* Control);
    static TControl* CaptureControl();
    // Looks again at what is under the mouse, as after a release.
    static void UpdateMouseControl();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void MouseNowOver(TControl* Target);
    // Where an event that went to Receiver says the mouse is.
    void MouseSeenAt(QObject* Receiver, QPoint GlobalPos);
    // The control under the last position seen, in the window where it was seen.
    TControl* ControlUnderMouse() const;
    // Looks again at what is under the mouse once the event being delivered is over.
    void LookAfterThisEvent();

    static inline MouseNotice FEntered = nullptr;
    static inline MouseNotice FLeft = nullptr;
    TControl* FMouseControl = nullptr;
    TControl* FCaptureControl = nullptr;
    TControl* FCapturing = nullptr; // about to capture, while its enter notice runs
    QPoint FLastMousePos;
    QPointer<QWidget> FLastMouseWindow;
    bool FLookPending = false;
};

} // namespace detail

} // namespace rizeriveva
