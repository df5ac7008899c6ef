#include <rizeriveva/core/detail/ApplicationEvents.h>

#include <rizeriveva/core/detail/ApplicationWide.h>

#include <QCoreApplication>

#include <algorithm>

namespace rizeriveva::detail {

void ApplicationEvents::Follow(QObject* Watcher, std::initializer_list<QEvent::Type> Types) {
    ApplicationEvents* Self = ApplicationWide<ApplicationEvents>::Get();
    if (!Self)
        return;
    for (const QEvent::Type Type : Types) {
        const auto Index = static_cast<std::size_t>(Type);
        if (Index >= Self->FWatchers.size())
            Self->FWatchers.resize(Index + 1);
        std::vector<QPointer<QObject>>& Watchers = Self->FWatchers[Index];
        std::erase(Watchers, nullptr); // watchers that are gone
        if (std::find(Watchers.begin(), Watchers.end(), Watcher) == Watchers.end())
            Watchers.emplace_back(Watcher);
    }
}

void ApplicationEvents::Start() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ApplicationEvents::eventFilter(QObject* Watched, QEvent* Event) {
    // Every event of the program comes here: one that nobody follows leaves at once.
    const auto Index = static_cast<std::size_t>(Event->type());
    if (Index >= FWatchers.size() || FWatchers[Index].empty())
        return false;
    return Deliver(Index, Watched, Event);
}

bool ApplicationEvents::Deliver(std::size_t Index, QObject* Watched, QEvent* Event) {
    // By position, looked up afresh each time: what a watcher runs may make another watcher
    // follow, which can move the table.
    for (std::size_t K = 0; K < FWatchers[Index].size(); ++K)
        if (QObject* Watcher = FWatchers[Index][K]; Watcher && Watcher->eventFilter(Watched, Event))
            return true;
    return false;
}

} // namespace rizeriveva::detail
