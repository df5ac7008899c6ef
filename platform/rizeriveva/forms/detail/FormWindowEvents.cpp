#include <rizeriveva/forms/detail/FormWindowEvents.h>

#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/detail/FormActivation.h>
#include <rizeriveva/forms/detail/FormWindow.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace rizeriveva::detail {

namespace {

// A child of the window it watches, so that it goes with it.
class FormWindowFilter : public QObject {
public:
    FormWindowFilter(QWidget* Window, FormWindowClient& Client, TControl* FocuslessForm)
        : QObject(Window), FClient(Client), FFocuslessForm(FocuslessForm) {
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        bool Handled = false;
        // A handler that the event reaches may destroy the window, and this filter with it:
        // then Qt must not deliver the event any further.
        const QPointer<QWidget> Window = static_cast<QWidget*>(Watched);
        Guarded([&] { Handled = Handle(Window, Event); });
        return Handled || !Window;
    }

private:
    bool Handle(QWidget* Window, QEvent* Event) {
        switch (Event->type()) {
        case QEvent::Close:
            // The form decides: close query, close handler, close action.
            Event->ignore();
            FClient.CloseRequested();
            return true;
        case QEvent::WindowStateChange:
            FClient.StateChanged();
            return false;
        case QEvent::WindowActivate:
            // A window with nothing in it that takes the focus still becomes the focused form
            // when the windowing system activates it; otherwise the focus change that follows
            // activation decides.
            // The call is dropped should the window (and this filter with it) go first.
            if (FFocuslessForm)
                QMetaObject::invokeMethod(
                    this,
                    [Form = FFocuslessForm, Window] {
                        if (QApplication::activeWindow() == Window && !QApplication::focusWidget())
                            Guarded([Form] { FormActivation::FocuslessWindowActivated(Form); });
                    },
                    Qt::QueuedConnection);
            return false;
        case QEvent::Resize:
        case QEvent::Move:
            FClient.GeometryChanged();
            return false;
        default:
            return false;
        }
    }

    FormWindowClient& FClient;
    TControl* FFocuslessForm;
};

} // namespace

void WatchFormWindow(QWidget* Window, FormWindowClient& Client, TControl* FocuslessForm) {
    UnwatchFormWindow(Window);
    new FormWindowFilter(Window, Client, FocuslessForm);
}

void UnwatchFormWindow(QWidget* Window) {
    // Without a meta-object of its own the filter is told apart from the window's other
    // children by its C++ type.
    for (QObject* Child : Window->children())
        if (auto* Filter = dynamic_cast<FormWindowFilter*>(Child)) {
            delete Filter;
            return;
        }
}

} // namespace rizeriveva::detail
