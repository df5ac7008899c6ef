#pragma once

// What the bar follows of the MDI areas it serves: which areas are attached, which of their
// subwindows wait for a button, and which get one only from the program. An area tells nobody
// of a new subwindow; it turns up as a child of the area's viewport, so the watch filters the
// viewports, and a closed subwindow until it is shown. The buttons are the bar's: the watch
// tells it which subwindow should get one and which lost its place. Internal to the Qt face.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class QEvent;
class QMdiArea;
class QMdiSubWindow;

namespace rizeriveva::qt::detail {

// What the watch asks of the bar. Each call may run the program's code, which may end the
// bar, and the watch with it.
class SubWindowButtons {
public:
    // Window is registered with the bar: it has its button, or is getting it now.
    virtual bool IsRegistered(const QWidget* Window) const = 0;
    // Sub gets its button now; false when the program's code ended the bar meanwhile.
    virtual bool GiveButton(QMdiSubWindow* Sub) = 0;
    // Window is no subwindow of a served area any more and loses its button; false when the
    // program's code ended the bar meanwhile.
    virtual bool TakeButton(QWidget* Window) = 0;

protected:
    ~SubWindowButtons() = default;
};

class AreaWatch final : public QObject {
public:
    // Buttons hears of the subwindows of the areas attached, while this object lives.
    explicit AreaWatch(SubWindowButtons& Buttons);

    // Serves Area from now on: its subwindows get their buttons at once, and those added later
    // as they join its list. An area attached before, or null, is ignored.
    void Attach(QMdiArea* Area);
    // Stops serving Area: every subwindow of it loses its button.
    void Detach(QMdiArea* Area);
    // Gives the subwindows added to an attached area since its last look their buttons now,
    // rather than once the events now queued are handled.
    void CatchUp();

    // Window gets a button again only from addWindow, never from a look at its area.
    void LeaveOut(QWidget* Window);
    // The program gives Window its button: a look at its area may give it one again later.
    void LetIn(QWidget* Window);
    // Window has its button: a closed subwindow was watched until now.
    void StopWaiting(QWidget* Window);
    // Sub lost its button: where it is closed and its area served, it waits to be shown.
    void WaitIfClosed(QMdiSubWindow* Sub);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool IsAttached(const QMdiArea* Area) const;
    // Gives every subwindow of Area that the area lists its button, where it is not closed
    // (then it waits to be shown), refused, or taken away by the program; false when the
    // program's code ended the bar meanwhile.
    bool Reconcile(QMdiArea* Area);
    void ScanSoon();
    void SubWindowLeft(QObject* Child);
    void SubWindowShown(QMdiSubWindow* Sub);
    void HandleEvent(QObject* Watched, QEvent* Event);

    SubWindowButtons& FButtons;
    std::vector<QPointer<QMdiArea>> FAreas;
    // Subwindows of the areas that get a button only from addWindow: refused for want of room,
    // or taken away by removeWindow.
    std::vector<QPointer<QWidget>> FLeftOut;
    bool FScanPending = false;
    bool FScanQueued = false;
};

} // namespace rizeriveva::qt::detail
