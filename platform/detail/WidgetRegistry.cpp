#include "detail/WidgetRegistry.h"

#include "detail/AppEvents.h"

#include <QHash>
#include <QWidget>

namespace detail {

namespace {
QHash<const QWidget*, TControl*>& Registry() {
    static QHash<const QWidget*, TControl*> Map;
    return Map;
}
} // namespace

void RegisterWidget(const QWidget* Widget, TControl* Control) {
    Registry().insert(Widget, Control);
}

void UnregisterWidget(const QWidget* Widget) {
    Registry().remove(Widget);
}

TControl* ControlOf(const QWidget* Widget) {
    for (; Widget; Widget = Widget->parentWidget())
        if (TControl* Control = Registry().value(Widget))
            return Control;
    return nullptr;
}

void ControlDestroyed(TControl* Control) {
    AppEvents::ControlGone(Control);
}

} // namespace detail
