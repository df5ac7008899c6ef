// Below the control class: a control hears of the requests through the notice it installed.

#include <rizeriveva/controls/detail/ContextPopupRequests.h>

#include <rizeriveva/core/detail/ApplicationEvents.h>
#include <rizeriveva/core/detail/ApplicationWide.h>
#include <rizeriveva/core/detail/EventBoundary.h>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace rizeriveva::detail {

namespace {

bool IsContextMenuKey(const QKeyEvent& Key) {
    const Qt::KeyboardModifiers Modifiers = Key.modifiers() & ~Qt::KeypadModifier;
    if (Key.key() == Qt::Key_Menu)
        return Modifiers == Qt::NoModifier;
    return Key.key() == Qt::Key_F10 && Modifiers == Qt::ShiftModifier;
}

} // namespace

void ContextPopupRequests::Install(RequestNotice Notice) {
    FNotice = Notice;
    ApplicationWide<ContextPopupRequests>::Get();
}

void ContextPopupRequests::Start() {
    ApplicationEvents::Follow(this, {QEvent::ContextMenu, QEvent::KeyPress});
}

bool ContextPopupRequests::eventFilter(QObject* Watched, QEvent* Event) {
    if (!FNotice || !Watched->isWidgetType())
        return false;
    auto* Receiver = static_cast<QWidget*>(Watched);
    bool Answered = false;
    // What the notice reaches may destroy Receiver; the guard idiom's Qt-side form tells, and
    // Qt then delivers the event no further.
    const QPointer<QWidget> Alive = Receiver;
    Guarded([&] {
        if (Event->type() == QEvent::ContextMenu) {
            const auto* Request = static_cast<QContextMenuEvent*>(Event);
            // A context menu event that the platform made from a key stands where the focus
            // is, not where the mouse happens to be.
            if (Request->reason() == QContextMenuEvent::Mouse) {
                const QPoint At = Request->pos();
                Answered = FNotice(*Receiver, &At, Request->globalPos());
            } else {
                Answered = FNotice(*Receiver, nullptr, Receiver->mapToGlobal(QPoint(0, 0)));
            }
        } else if (IsContextMenuKey(*static_cast<QKeyEvent*>(Event))) {
            Answered = FNotice(*Receiver, nullptr, Receiver->mapToGlobal(QPoint(0, 0)));
        }
    });
    return Answered || !Alive;
}

} // namespace rizeriveva::detail
