#pragma once

// The program's events as the layer's watchers follow them: one filter on the application for
// all of them, so that an event which none of them follows costs the program one call and a
// look into a table, however many watchers run. A program that hosts a few of our controls
// among widgets of its own pays no more than that for the events of its widgets.
// Layer-internal.

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace rizeriveva::detail {

class ApplicationEvents final : public QObject {
public:
    // From now on Watcher's eventFilter hears of every event of one of Types, whatever object
    // it goes to, before that object does; a true answer ends the event's delivery. Watchers
    // hear of an event in the order in which they began to follow it, for as long as they
    // live. Needs the windowing system's application; without one it does nothing.
    static void Follow(QObject* Watcher, std::initializer_list<QEvent::Type> Types);
    void Start();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool Deliver(std::size_t Index, QObject* Watched, QEvent* Event);

    // The watchers of each event type, by the type's number.
    std::vector<std::vector<QPointer<QObject>>> FWatchers;
};

} // namespace rizeriveva::detail
