#include <rizeriveva/controls/detail/WidgetRegistry.h>

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/controls/detail/MouseTracking.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace rizeriveva::detail {

namespace {
QHash<const QWidget*, TControl*>& Registry() {
    // Never destroyed: widgets may still go after the program's static objects.
    static auto* Map = new QHash<const QWidget*, TControl*>;
    return *Map;
}
} // namespace

void RegisterWidget(const QWidget* Widget, TControl* Control) {
    // A widget that Qt deletes on its own (with its parent) must not leave an entry that a new
    // widget at the same address would inherit.
    if (!Registry().contains(Widget))
        QObject::connect(Widget, &QObject::destroyed, [Widget] { Registry().remove(Widget); });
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
    MouseTracking::ControlGone(Control);
}

void ForEachControl(const std::function<void(TControl&)>& Action) {
    // Each control once, by its own widget (a form registers its frame and client area too),
    // from a list taken first: an action may create or destroy controls.
    std::vector<QPointer<QWidget>> Widgets;
    for (auto It = Registry().cbegin(); It != Registry().cend(); ++It)
        if (It.value()->Widget() == It.key())
            Widgets.emplace_back(It.value()->Widget());
    for (const QPointer<QWidget>& Widget : Widgets)
        if (TControl* Control = Widget ? Registry().value(Widget.data()) : nullptr)
            Action(*Control);
}

} // namespace rizeriveva::detail
