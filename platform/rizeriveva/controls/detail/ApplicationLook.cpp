// Below the control class: it runs what the class installed, never a control's member.

#include <rizeriveva/controls/detail/ApplicationLook.h>

#include <rizeriveva/core/detail/ApplicationEvents.h>
#include <rizeriveva/core/detail/ApplicationWide.h>
#include <rizeriveva/core/detail/EventBoundary.h>

#include <QApplication>
#include <QEvent>

namespace rizeriveva::detail {

void ApplicationLook::Install(LookChange LookChanged) {
    FLookChanged = LookChanged;
    ApplicationWide<ApplicationLook>::Get();
}

void ApplicationLook::Start() {
    ApplicationEvents::Follow(this,
                              {QEvent::ApplicationPaletteChange, QEvent::ApplicationFontChange});
}

bool ApplicationLook::eventFilter(QObject* Watched, QEvent* Event) {
    // The application hears first, before its windows: every control shows its system colours
    // and default font anew.
    if (Watched == qApp && FLookChanged)
        Guarded(FLookChanged);
    return false;
}

} // namespace rizeriveva::detail
