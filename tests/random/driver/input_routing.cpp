/*
 * Tells which widget a mouse event or key meant for another one really reaches, from Qt's open
 * popup and current grabs: for the mouse a popup comes before a grab, for keys a keyboard grab
 * before a popup.
 */
#include "input_routing.h"

#include <QApplication>
#include <QWidget>

QWidget* MouseHolder() {
    if (QWidget* Popup = QApplication::activePopupWidget())
        return Popup;
    return QWidget::mouseGrabber();
}

MouseTarget MouseTargetAt(QWidget* Intended, QPoint Global) {
    QWidget* Receiver = Intended;
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        // The popup's item under the point, else the popup itself, however far away.
        QWidget* Child = Popup->childAt(Popup->mapFromGlobal(Global));
        Receiver = Child ? Child : Popup;
    } else if (QWidget* Grabber = QWidget::mouseGrabber()) {
        Receiver = Grabber;
    }
    // With no popup or grab, a null Intended gives a null widget and a default point.
    return {Receiver, Receiver ? Receiver->mapFromGlobal(Global) : QPoint()};
}

QWidget* KeyTargetFor(QWidget* Intended) {
    if (QWidget* Grabber = QWidget::keyboardGrabber())
        return Grabber;
    if (QWidget* Popup = QApplication::activePopupWidget())
        return Popup->focusWidget() ? Popup->focusWidget() : Popup;
    return Intended;
}
