#include <rizeriveva/controls/detail/ApplicationLook.h>

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/core/detail/ApplicationWide.h>
#include <rizeriveva/core/detail/EventBoundary.h>

#include <QApplication>
#include <QEvent>

namespace rizeriveva::detail {

void ApplicationLook::Install() {
    ApplicationWide<ApplicationLook>::Get();
}

void ApplicationLook::Start() {
    qApp->installEventFilter(this);
}

bool ApplicationLook::eventFilter(QObject* Watched, QEvent* Event) {
    // The application hears first, before its windows: every control shows its system colours
    // and default font anew.
    if (Watched == qApp && (Event->type() == QEvent::ApplicationPaletteChange ||
                            Event->type() == QEvent::ApplicationFontChange))
        Guarded(
            [] { ForEachControl([](TControl& Control) { Control.ApplicationLookChanged(); }); });
    return false;
}

} // namespace rizeriveva::detail
