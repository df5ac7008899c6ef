#pragma once

// What the mouse resting on a widget shows, asked as Qt asks once the mouse rests: the help
// event goes to the widget under the mouse and up to its parents while none takes it.

#include <QApplication>
#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <QWidget>

inline QString ToolTipShownOver(QWidget* Widget) {
    const QPoint At = Widget->rect().center();
    QHelpEvent Event(QEvent::ToolTip, At, Widget->mapToGlobal(At));
    QApplication::sendEvent(Widget, &Event);
    // A tip hides only after a while: what one shown before still says tells nothing.
    return Event.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}
