#include <rizeriveva/forms/detail/UserInputWindow.h>

#include <rizeriveva/core/detail/ApplicationWide.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace rizeriveva::detail {

namespace {

class UserInputFollower : public QObject {
public:
    void Start() { QCoreApplication::instance()->installEventFilter(this); }
    QWindow* Window() const { return FWindow; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // The filter sees every event of the program: those it does not follow cost nothing
        // more.
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            break;
        default:
            return false;
        }
        // Input from the windowing system reaches the window first; input that a program or a
        // test sends straight to a widget reaches only the widget.
        if (Watched->isWindowType())
            FWindow = static_cast<QWindow*>(Watched);
        else if (Watched->isWidgetType())
            if (QWindow* Shown = static_cast<QWidget*>(Watched)->window()->windowHandle())
                FWindow = Shown;
        return false;
    }

private:
    QPointer<QWindow> FWindow;
};

} // namespace

void FollowUserInput() {
    ApplicationWide<UserInputFollower>::Get();
}

QWindow* UserInputWindow() {
    const UserInputFollower* Follower = ApplicationWide<UserInputFollower>::Existing();
    return Follower ? Follower->Window() : nullptr;
}

} // namespace rizeriveva::detail
