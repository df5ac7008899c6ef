#include <rizeriveva/forms/detail/UserInputWindow.h>

#include <rizeriveva/core/detail/ApplicationEvents.h>
#include <rizeriveva/core/detail/ApplicationWide.h>

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace rizeriveva::detail {

namespace {

class UserInputFollower : public QObject {
public:
    void Start() {
        ApplicationEvents::Follow(this,
                                  {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick,
                                   QEvent::KeyPress, QEvent::TouchBegin, QEvent::TabletPress});
    }
    QWindow* Window() const { return FWindow; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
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
