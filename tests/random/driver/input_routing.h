#pragma once

// Where a display delivers the player's mouse events and keys. While a popup is open (a
// child's window menu), the display hands it every mouse event and key; a press outside it
// closes it, and neither that press nor its release reaches anything else. While a widget
// grabs the mouse (a child moved or sized from its menu), every mouse event goes to that
// widget. The player aims its events at widgets directly, past this routing, so it asks here
// first where each one goes.

#include <QPoint>

class QWidget;

struct MouseTarget {
    QWidget* Widget = nullptr;
    QPoint At; // in Widget's coordinates
};

// The widget that holds the mouse: the open popup, else the mouse grabber, else none.
QWidget* MouseHolder();
// Where a mouse event at Global goes that is meant for Intended.
MouseTarget MouseTargetAt(QWidget* Intended, QPoint Global);
// Where a key goes that is meant for Intended: a keyboard grab or an open popup takes it.
QWidget* KeyTargetFor(QWidget* Intended);
