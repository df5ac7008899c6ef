#include <rizeriveva/controls/detail/WidgetRegistry.h>

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/MouseTracking.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace rizeriveva::detail {

namespace {

// A widget that Qt deletes on its own (with its parent) cannot say so without a connection of
// its own, which costs more than the entry: the weak pointer beside the control tells instead,
// so that a new widget at the same address never inherits the old one's control.
struct Entry {
    TControl* Control = nullptr;
    QPointer<const QWidget> Alive;
};

QHash<const QWidget*, Entry>& Registry() {
    // Never destroyed: widgets may still go after the program's static objects.
    static auto* Map = new QHash<const QWidget*, Entry>;
    return *Map;
}

TControl* LiveControlOf(const QWidget* Widget) {
    const auto Found = Registry().constFind(Widget);
    return Found != Registry().cend() && Found->Alive ? Found->Control : nullptr;
}

} // namespace

void RegisterWidget(const QWidget* Widget, TControl* Control) {
    Registry().insert(Widget, Entry{Control, Widget});
}

void UnregisterWidget(const QWidget* Widget) {
    Registry().remove(Widget);
}

TControl* ControlOf(const QWidget* Widget) {
    for (; Widget; Widget = Widget->parentWidget())
        if (TControl* Control = LiveControlOf(Widget))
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
        if (It->Alive && WidgetOf(It->Control) == It.key())
            Widgets.emplace_back(WidgetOf(It->Control));
    for (const QPointer<QWidget>& Widget : Widgets)
        if (TControl* Control = Widget ? LiveControlOf(Widget.data()) : nullptr)
            Action(*Control);
}

} // namespace rizeriveva::detail
