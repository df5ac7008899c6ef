#pragma once

// The user's requests for a context menu: a right click (Qt's context menu event) and, where
// the keyboard focus is, the menu key or Shift+F10. Below the control class, which installs
// what a request does. Layer-internal.

#include <QObject>
#include <QPoint>

class QWidget;

namespace rizeriveva::detail {

class ContextPopupRequests : public QObject {
public:
    // Receiver was asked for its context menu; At is the place in Receiver when the mouse
    // asked, empty when the keyboard did. True when the request was answered, which ends its
    // delivery; Receiver may be gone by then.
    using RequestNotice = bool (*)(QWidget& Receiver, const QPoint* At, QPoint GlobalPos);

    // Starts watching for the requests, to pass them to Notice; needs the windowing system's
    // application. Idempotent.
    static void Install(RequestNotice Notice);
    void Start();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    static inline RequestNotice FNotice = nullptr;
};

} // namespace rizeriveva::detail
