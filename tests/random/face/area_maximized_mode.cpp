#include "area_maximized_mode.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

AreaMaximizedMode::AreaMaximizedMode(QMdiArea& Area) : QObject(&Area), FArea(&Area) {
    // Seen before the area's own handling of the same event, while it still lists the child.
    Area.viewport()->installEventFilter(this);
    connect(&Area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* Now) {
        if (Now)
            FLeftByDestroyed = false;
    });
}

bool AreaMaximizedMode::Holds() const {
    if (!FArea)
        return false;
    const QList<QMdiSubWindow*> Subs = FArea->subWindowList();
    return FLeftByDestroyed || std::any_of(Subs.begin(), Subs.end(), [](const QMdiSubWindow* Each) {
               return Each->isMaximized();
           });
}

bool AreaMaximizedMode::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::ChildRemoved || !FArea ||
        FArea->testOption(QMdiArea::DontMaximizeSubWindowOnActivation))
        return false;
    // The area asks the child as it goes, as far as it is still a widget, and forgets the
    // mode once it has no subwindow left.
    auto* Child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(Event)->child());
    const QList<QMdiSubWindow*> Subs = FArea->subWindowList();
    const bool Listed = std::find(Subs.begin(), Subs.end(), Child) != Subs.end();
    if (Child && Listed && Child->isMaximized() && Subs.size() > 1)
        FLeftByDestroyed = true;
    return false;
}
