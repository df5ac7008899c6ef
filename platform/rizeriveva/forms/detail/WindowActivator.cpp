#include <rizeriveva/forms/detail/WindowActivator.h>

#include <QGuiApplication>
#include <QWidget>

namespace rizeriveva::detail {

namespace {

class QtWindowActivator final : public WindowActivator {
public:
    bool JudgesByFocusWindow() const override {
        // Wayland's compositors and X11's window managers; not the platforms that draw into
        // memory, which activate whatever they are asked to.
        const QString Platform = QGuiApplication::platformName();
        return Platform.startsWith(QLatin1String("wayland")) || Platform == QLatin1String("xcb");
    }
    void RequestActivation(QWidget& Window) override { Window.activateWindow(); }
};

QtWindowActivator QtActivator;
WindowActivator* Current = &QtActivator;

} // namespace

WindowActivator& CurrentWindowActivator() {
    return *Current;
}

void SetWindowActivator(WindowActivator* Activator) {
    Current = Activator ? Activator : &QtActivator;
}

} // namespace rizeriveva::detail
