// Below the control class: controls are addresses here, never called.

#include <rizeriveva/controls/detail/WidgetRegistry.h>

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
    bool Own = false; // the control's own widget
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

void RegisterOwnWidget(const QWidget* Widget, TControl* Control) {
    Registry().insert(Widget, Entry{Control, Widget, true});
}

void RegisterWidget(const QWidget* Widget, TControl* Control) {
    Registry().insert(Widget, Entry{Control, Widget, false});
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

void ForEachControl(const std::function<void(TControl&)>& Action) {
    // Each control once, by its own widget (a form registers its frame and client area too),
    // from a list taken first: an action may create or destroy controls.
    std::vector<QPointer<const QWidget>> Widgets;
    for (auto It = Registry().cbegin(); It != Registry().cend(); ++It)
        if (It->Alive && It->Own)
            Widgets.emplace_back(It.key());
    for (const QPointer<const QWidget>& Widget : Widgets)
        if (TControl* Control = Widget ? LiveControlOf(Widget.data()) : nullptr)
            Action(*Control);
}

} // namespace rizeriveva::detail
