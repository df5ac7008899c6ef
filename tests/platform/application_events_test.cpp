#include "gui_test.h"
#include <rizeriveva/core/detail/ApplicationEvents.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes what it hears in a log it shares with the other watchers; ends the delivery of the
// event types it is told to.
class TWatcher : public QObject {
public:
    TWatcher(std::string Name, std::vector<std::string>& Log) : FName(std::move(Name)), FLog(Log) {}
    bool eventFilter(QObject*, QEvent* Event) override {
        FLog.push_back(FName + ":" + std::to_string(Event->type()));
        return Event->type() == FStops;
    }
    QEvent::Type FStops = QEvent::None;

private:
    std::string FName;
    std::vector<std::string>& FLog;
};

// A widget of the host program's, which notes what reaches it.
class THostWidget : public QWidget {
public:
    explicit THostWidget(std::vector<std::string>& Log) : FLog(Log) {}
    bool event(QEvent* Event) override {
        FLog.push_back("widget:" + std::to_string(Event->type()));
        return QWidget::event(Event);
    }

private:
    std::vector<std::string>& FLog;
};

// Sends an event of Type to Receiver, as Qt delivers one.
void Send(QObject& Receiver, QEvent::Type Type) {
    QEvent Event(Type);
    QCoreApplication::sendEvent(&Receiver, &Event);
}

std::string Heard(QEvent::Type Type, const char* Who) {
    return std::string(Who) + ":" + std::to_string(Type);
}

using ApplicationEventsTest = GuiTest;

// Watchers hear the types they follow, to whatever object, before it and in the order in which
// they began to follow; a true answer ends the delivery; other types pass unheard; a watcher
// that is gone hears nothing more.
TEST_F(ApplicationEventsTest, WatchersHearTheirTypesFirstAndInTurn) {
    std::vector<std::string> Log;
    THostWidget Widget(Log);
    auto First = std::make_unique<TWatcher>("first", Log);
    TWatcher Second("second", Log);
    const QEvent::Type Followed = QEvent::User;
    const QEvent::Type Stopped = static_cast<QEvent::Type>(QEvent::User + 1);
    const QEvent::Type Other = static_cast<QEvent::Type>(QEvent::User + 2);
    detail::ApplicationEvents::Follow(First.get(), {Followed, Stopped});
    detail::ApplicationEvents::Follow(&Second, {Followed});
    detail::ApplicationEvents::Follow(&Second, {Followed}); // a second time changes nothing
    First->FStops = Stopped;

    Send(Widget, Followed);
    Send(Widget, Stopped);
    Send(Widget, Other);
    EXPECT_EQ(Log, (std::vector<std::string>{Heard(Followed, "first"), Heard(Followed, "second"),
                                             Heard(Followed, "widget"), Heard(Stopped, "first"),
                                             Heard(Other, "widget")}));

    Log.clear();
    First.reset();
    Send(Widget, Followed);
    EXPECT_EQ(Log,
              (std::vector<std::string>{Heard(Followed, "second"), Heard(Followed, "widget")}));
}

} // namespace
