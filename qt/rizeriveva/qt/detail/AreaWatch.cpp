#include <rizeriveva/qt/detail/AreaWatch.h>

#include <rizeriveva/hosting/Hosting.h>

#include <QChildEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

namespace rizeriveva::qt::detail {

namespace {

// Closed without being destroyed: the owner may show it again.
bool IsClosed(const QWidget& Window) {
    return Window.isHidden() && Window.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The area's subwindows in the order they were added, watched: a slot of the program's that
// hears of one may destroy others.
std::vector<QPointer<QMdiSubWindow>> SubWindowsOf(const QMdiArea& Area) {
    const QList<QMdiSubWindow*> Listed = Area.subWindowList(QMdiArea::CreationOrder);
    return {Listed.begin(), Listed.end()};
}

bool Holds(const std::vector<QPointer<QWidget>>& Windows, const QWidget* Window) {
    return std::find(Windows.begin(), Windows.end(), Window) != Windows.end();
}

} // namespace

AreaWatch::AreaWatch(SubWindowButtons& Buttons) : FButtons(Buttons) {
}

bool AreaWatch::IsAttached(const QMdiArea* Area) const {
    return Area && std::find(FAreas.begin(), FAreas.end(), Area) != FAreas.end();
}

void AreaWatch::Attach(QMdiArea* Area) {
    if (!Area)
        return;
    std::erase_if(FAreas, [](const QPointer<QMdiArea>& Known) { return Known.isNull(); });
    if (IsAttached(Area))
        return;
    FAreas.emplace_back(Area);
    // The area tells nobody of a new subwindow; it turns up as a child of the area's viewport.
    Area->viewport()->installEventFilter(this);
    Reconcile(Area);
}

void AreaWatch::Detach(QMdiArea* Area) {
    if (!IsAttached(Area))
        return;
    std::erase(FAreas, Area);
    Area->viewport()->removeEventFilter(this);
    for (const QPointer<QMdiSubWindow>& Sub : SubWindowsOf(*Area)) {
        if (!Sub)
            continue;
        Sub->removeEventFilter(this);
        std::erase(FLeftOut, Sub.data());
        if (!FButtons.TakeButton(Sub))
            return;
    }
}

bool AreaWatch::Reconcile(QMdiArea* Area) {
    for (const QPointer<QMdiSubWindow>& Sub : SubWindowsOf(*Area)) {
        if (!Sub || FButtons.IsRegistered(Sub) || Holds(FLeftOut, Sub))
            continue;
        if (IsClosed(*Sub)) {
            Sub->installEventFilter(this);
            continue;
        }
        if (!FButtons.GiveButton(Sub))
            return false;
    }
    return true;
}

void AreaWatch::CatchUp() {
    if (!FScanPending)
        return;
    FScanPending = false;
    std::erase_if(FAreas, [](const QPointer<QMdiArea>& Known) { return Known.isNull(); });
    std::erase_if(FLeftOut, [](const QPointer<QWidget>& Known) { return Known.isNull(); });
    const std::vector<QPointer<QMdiArea>> Areas = FAreas;
    for (const QPointer<QMdiArea>& Area : Areas)
        if (Area && !Reconcile(Area))
            return;
}

void AreaWatch::LeaveOut(QWidget* Window) {
    if (!Holds(FLeftOut, Window))
        FLeftOut.emplace_back(Window);
}

void AreaWatch::LetIn(QWidget* Window) {
    std::erase(FLeftOut, Window);
}

void AreaWatch::StopWaiting(QWidget* Window) {
    Window->removeEventFilter(this);
}

void AreaWatch::WaitIfClosed(QMdiSubWindow* Sub) {
    if (IsAttached(Sub->mdiArea()) && IsClosed(*Sub))
        Sub->installEventFilter(this);
}

void AreaWatch::ScanSoon() {
    FScanPending = true;
    if (FScanQueued)
        return;
    FScanQueued = true;
    // The child is only being made now: the area lists it as its subwindow once addSubWindow
    // returns, which the events now queued follow. A question to the bar before then looks at
    // once (CatchUp).
    QTimer::singleShot(0, this, [this] {
        FScanQueued = false;
        RunAtQtEntry([this] { CatchUp(); });
    });
}

void AreaWatch::SubWindowLeft(QObject* Child) {
    // A child that is being destroyed is no widget any more; its form hears of its end itself.
    if (!Child->isWidgetType())
        return;
    auto* Window = static_cast<QWidget*>(Child);
    Window->removeEventFilter(this);
    std::erase(FLeftOut, Window);
    // Taken out of the area (QMdiArea::removeSubWindow): no subwindow of it any more.
    FButtons.TakeButton(Window);
}

void AreaWatch::SubWindowShown(QMdiSubWindow* Sub) {
    Sub->removeEventFilter(this);
    if (!FButtons.IsRegistered(Sub) && !Holds(FLeftOut, Sub) && IsAttached(Sub->mdiArea()))
        FButtons.GiveButton(Sub);
}

bool AreaWatch::eventFilter(QObject* Watched, QEvent* Event) {
    // A viewport hears every paint and move of the mouse: those leave at once.
    switch (Event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::Show:
        RunAtQtEntry([&] { HandleEvent(Watched, Event); });
        break;
    default:
        break;
    }
    // The program's widgets get every event as before.
    return false;
}

void AreaWatch::HandleEvent(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Show) {
        // Only closed subwindows are watched for this.
        if (auto* Sub = qobject_cast<QMdiSubWindow*>(Watched))
            SubWindowShown(Sub);
        return;
    }
    if (!qobject_cast<QMdiArea*>(Watched->parent()))
        return;
    if (Event->type() == QEvent::ChildAdded)
        ScanSoon();
    else
        SubWindowLeft(static_cast<QChildEvent*>(Event)->child());
}

} // namespace rizeriveva::qt::detail
