// Below the control class: a control hears of the mouse through the notices the class installed.

#include <rizeriveva/controls/detail/MouseTracking.h>

#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/core/detail/ApplicationEvents.h>
#include <rizeriveva/core/detail/ApplicationWide.h>
#include <rizeriveva/core/detail/EventBoundary.h>

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace rizeriveva::detail {

namespace {

// The widget at GlobalPos within Window, found as Qt finds the receiver of a mouse event there;
// null outside the window. The windowing system is not asked: it would cost a round trip to
// the display server on every move.
QWidget* WidgetAt(QWidget* Window, QPoint GlobalPos) {
    const QPoint Local = Window->mapFromGlobal(GlobalPos);
    if (!Window->rect().contains(Local))
        return nullptr;
    QWidget* Child = Window->childAt(Local);
    return Child ? Child : Window;
}

} // namespace

void MouseTracking::Install(MouseNotice Entered, MouseNotice Left) {
    FEntered = Entered;
    FLeft = Left;
    ApplicationWide<MouseTracking>::Get();
}

void MouseTracking::Start() {
    ApplicationEvents::Follow(
        this, {QEvent::MouseMove, QEvent::MouseButtonRelease, QEvent::Enter, QEvent::Leave});
}

void MouseTracking::ControlGone(TControl* Control) {
    MouseTracking* Self = ApplicationWide<MouseTracking>::Existing();
    if (!Self)
        return;
    if (Self->FMouseControl == Control)
        Self->FMouseControl = nullptr;
    if (Self->FCaptureControl == Control)
        Self->FCaptureControl = nullptr;
    if (Self->FCapturing == Control)
        Self->FCapturing = nullptr;
}

void MouseTracking::SetCaptureControl(TControl* Control) {
    MouseTracking* Self = ApplicationWide<MouseTracking>::Get();
    if (!Self)
        return;
    // A press lands on the control under the mouse: whatever the moves said before, the mouse
    // is over the capturing control when the capture begins.
    if (Control) {
        // The notices may destroy the control: ControlGone then clears FCapturing.
        Self->FCapturing = Control;
        Self->MouseNowOver(Control);
        if (std::exchange(Self->FCapturing, nullptr) != Control)
            return;
    }
    Self->FCaptureControl = Control;
}

TControl* MouseTracking::CaptureControl() {
    MouseTracking* Self = ApplicationWide<MouseTracking>::Get();
    return Self ? Self->FCaptureControl : nullptr;
}

void MouseTracking::UpdateMouseControl() {
    MouseTracking* Self = ApplicationWide<MouseTracking>::Get();
    if (!Self || !Self->FLastMouseWindow)
        return;
    Self->MouseNowOver(Self->ControlUnderMouse());
}

TControl* MouseTracking::ControlUnderMouse() const {
    return FLastMouseWindow ? ControlOf(WidgetAt(FLastMouseWindow, FLastMousePos)) : nullptr;
}

void MouseTracking::MouseNowOver(TControl* Target) {
    // While a press is in progress only the capturing control hears of entering and leaving;
    // the control under the mouse hears of it once the press ends (UpdateMouseControl).
    if (FCaptureControl && Target != FCaptureControl)
        Target = nullptr;
    if (Target == FMouseControl)
        return;
    TControl* Left = FMouseControl;
    FMouseControl = Target;
    if (Left)
        FLeft(*Left);
    // A leave handler may have destroyed the target; ControlGone clears it then.
    if (Target && FMouseControl == Target)
        FEntered(*Target);
}

void MouseTracking::LookAfterThisEvent() {
    if (std::exchange(FLookPending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            FLookPending = false;
            Guarded([this] { UpdateMouseControl(); });
        },
        Qt::QueuedConnection);
}

void MouseTracking::MouseSeenAt(QObject* Receiver, QPoint GlobalPos) {
    FLastMousePos = GlobalPos;
    // Mouse events and enters reach the widget under the mouse or, during a press, the
    // pressed one; either way the mouse is judged within that widget's window.
    FLastMouseWindow = static_cast<QWidget*>(Receiver)->window();
}

bool MouseTracking::eventFilter(QObject* Watched, QEvent* Event) {
    // What the notifications reach may destroy the widget that the event is for; the guard
    // idiom's Qt-side form tells, and Qt then delivers the event no further.
    const QPointer<QObject> Receiver = Watched;
    Guarded([&] {
        // The same events reach the window's QWindow first; the widgets' copies tell more.
        const bool ToWidget = Watched->isWidgetType();
        switch (Event->type()) {
        case QEvent::MouseMove:
            if (!ToWidget)
                break;
            MouseSeenAt(Watched, static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
            // A move over a widget that shows no control, while the mouse was over none: a
            // program that hosts a few controls among widgets of its own pays no search of its
            // windows for every move over them.
            if (!FMouseControl && !ControlOf(static_cast<QWidget*>(Watched)))
                break;
            MouseNowOver(ControlUnderMouse());
            break;
        case QEvent::MouseButtonRelease:
            if (ToWidget)
                MouseSeenAt(Watched, static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
            break;
        case QEvent::Enter:
            if (!ToWidget)
                break;
            // Qt goes on to enter the widgets inside this one, and to deliver the move that
            // brought the mouse, without looking whether they are still there: the controls
            // hear of the mouse by that move or, when none comes (a control shown under a still
            // mouse), once the event is over.
            MouseSeenAt(Watched, static_cast<QEnterEvent*>(Event)->globalPosition().toPoint());
            LookAfterThisEvent();
            break;
        case QEvent::Leave:
            // The mouse left one of the program's windows; if it went into another, that one's
            // enter follows.
            if (Watched->isWindowType())
                MouseNowOver(nullptr);
            break;
        default:
            break;
        }
    });
    return !Receiver;
}

} // namespace rizeriveva::detail
