/*
 * Carries out one event at a time on the live widgets and keeps the model and the invariants told
 * of what should follow. Play sorts events into calls a program makes, calls on one picked window,
 * and user input. Most expectations are set just before the call, because the bar can react, and
 * even open a warning box, inside it. Such a box comes back in through OnBox, which reads the box
 * action that Play stored for the event. Play then ends the action in the model and runs the
 * queued events.
 */
#include "face_player.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/controls/detail/ControlWidget.h>

namespace {

// The window manager gives a window the focus as a click lands in it, and brings back one
// the user picks from its own list.
void WindowManagerActivates(QWidget* Window) {
    if (!Window)
        return;
    // Activation alone leaves a minimized window minimized, so it is restored first.
    if (Window->isMinimized())
        Window->showNormal();
    Window->activateWindow();
    // The change of activation arrives as events. Running them here lets callers see the new
    // focus, but it can also change the buttons or destroy widgets, so callers look again at what
    // they held.
    SettleHost();
}

// Qt counts a minimized window as visible, so both the widget and its top-level window are asked.
// A subwindow of a minimized main window is thus out of reach, though it is not minimized itself.
bool Reachable(const QWidget* Widget) {
    return Widget && Widget->isVisible() && !Widget->isMinimized() &&
           !Widget->window()->isMinimized();
}

// Where a typed key goes: the focus, else the active window.
QWidget* KeyTarget() {
    if (QWidget* Focus = QApplication::focusWidget())
        return Focus;
    return QApplication::activeWindow();
}

// A text edit takes its mouse events on its viewport. Without a text edit, the click goes to the
// window's own widget.
QWidget* ClickTarget(const HostWindow& Window) {
    auto* Document =
        qobject_cast<QPlainTextEdit*>(Window.Inner ? Window.Inner : Window.Widget.data());
    return Document ? Document->viewport() : Window.Widget.data();
}

} // namespace

// processEvents alone may leave deferred deletions pending, so they are sent by hand. The second
// round deletes what the first round's events released, then handles the events those deletions
// posted.
void SettleHost() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

FacePlayer::FacePlayer(FaceHost& Host, FaceModel& Model, FaceInvariants& Invariants, int Cap)
    : FHost(Host), FModel(Model), FInvariants(Invariants), FCap(Cap) {
    FHost.OnWarningBox = [this] {
        OnBox();
    };
}

FacePlayer::~FacePlayer() {
    // The callback holds this player, and the host outlives it. A box opened later must not call
    // into a destroyed object.
    FHost.OnWarningBox = nullptr;
}

// The index wraps round the live windows: with three of them, 7 picks the second (7 % 3 = 1). An
// event therefore still finds a window when earlier events are missing from its list. Null if none
// is live.
HostWindow* FacePlayer::PickWindow(int Index) {
    const std::vector<HostWindow*> Live = FHost.LiveWindows();
    return Live.empty() ? nullptr : Live[Index % Live.size()];
}

bool FacePlayer::Crowded() {
    return static_cast<int>(FHost.LiveWindows().size()) >= FCap;
}

void FacePlayer::OnBox() {
    // The model hears of every box, even one that gets no action, since it counts them and learns
    // here which window is being added.
    const int Adding = FModel.BoxOpened();
    if (FBoxActed || FBoxAction == BoxAnswered)
        return;
    // Set before acting, so that a box opened by the action itself is only reported and does not
    // act again. One event acts in one box at most.
    FBoxActed = true;
    HostWindow* New = FHost.Find(Adding);
    if (New && !New->Widget)
        New = nullptr;
    switch (FBoxAction) {
    case BoxDeletesNewWindow:
        if (New) {
            FModel.Unregister(New->Id);
            delete New->Widget.data();
        }
        break;
    case BoxDeletesOldest:
        if (!FModel.Buttons().empty()) {
            HostWindow* Oldest = FHost.Find(FModel.Buttons().front());
            FModel.Unregister(Oldest->Id);
            delete Oldest->Widget.data();
        }
        break;
    case BoxDeletesNextInArea:
        if (New && New->Main >= 0) {
            const QList<QMdiSubWindow*> Subs =
                FHost.Area(New->Main)->subWindowList(QMdiArea::CreationOrder);
            // This takes the last subwindow created, not always the one that follows. With three
            // and the box open for the first, the third goes before the bar reaches it. Nothing
            // happens if the last is the one being added.
            if (!Subs.isEmpty() && Subs.back() != New->Widget) {
                if (HostWindow* Last = FHost.AtAddress(Subs.back()))
                    FModel.Unregister(Last->Id);
                delete Subs.back();
            }
        }
        break;
    case BoxRemovesNewWindow:
        // The program takes back the window it is registering: it gets no button.
        if (New) {
            FModel.RemovedDuringBox(New->Id);
            FHost.Bar()->removeWindow(New->Widget);
        }
        break;
    case BoxClosesNewWindow:
        // Destroyed by its close, or hidden by it, it gets no button.
        if (New && !(New->Traits & RefusesClose)) {
            // A window not kept on close is destroyed, and a kept one that shows is hidden; either
            // way the model is told. A kept window already hidden is not changed by close, so the
            // model hears nothing.
            if (!(New->Traits & KeptOnClose) || !New->Widget->isHidden())
                FModel.ClosedDuringBox(New->Id);
            New->Widget->close();
        }
        break;
    case BoxDeletesSecondMain:
        DeleteSecondMain();
        break;
    default:
        break;
    }
}

void FacePlayer::DeleteSecondMain() {
    // The model is told while these windows are still in the live list, because they go together
    // with their main window.
    for (HostWindow* Window : FHost.LiveWindows())
        if (Window->Main == 1)
            FModel.Unregister(Window->Id);
    FHost.DeleteSecondMain();
}

void FacePlayer::Play(const FaceEvent& Event) {
    FBoxAction = Event.Box;
    FBoxActed = false;
    switch (Event.Kind) {
    case FaceEventKind::AddSubWindow:
    case FaceEventKind::AddTopLevel:
    case FaceEventKind::NewSecondMain:
    case FaceEventKind::DeleteSecondMain:
        PlayHostCall(Event);
        break;
    case FaceEventKind::ClickButton:
    case FaceEventKind::AltKey:
    case FaceEventKind::CtrlTab:
    case FaceEventKind::MinimizeMain:
    case FaceEventKind::ActivateMain:
    case FaceEventKind::ProcessEvents:
        PlayInput(Event);
        break;
    default:
        if (HostWindow* Window = PickWindow(Event.A))
            PlayOnWindow(Event, *Window);
        break;
    }
    FModel.FinishAction();
    SettleHost();
    // A box may open only while the queued events run. This second call ends the part of the
    // action that such a box began.
    FModel.FinishAction();
}

void FacePlayer::PlayHostCall(const FaceEvent& Event) {
    switch (Event.Kind) {
    case FaceEventKind::AddSubWindow: {
        if (Crowded())
            return;
        const int Main = FHost.Area(Event.A) ? Event.A % 2 : 0;
        // The id is read before the window exists, as the bar may add it, or open a box for it,
        // inside the host's call.
        FModel.Expect({FHost.NextId()});
        FHost.AddSubWindow(Main, Event.B);
        ++FWindowsMade;
        return;
    }
    case FaceEventKind::AddTopLevel:
        if (Crowded())
            return;
        FModel.Expect({FHost.NextId()});
        FHost.AddTopLevel(Event.B);
        ++FWindowsMade;
        return;
    case FaceEventKind::NewSecondMain: {
        if (FHost.Main(1))
            return;
        // The subwindows are cut to the room left under the cap: with a cap of 5, four live
        // windows and A of 3, one is made. With no room the main window still comes, without
        // subwindows.
        const int Subs =
            std::min(Event.A, std::max(0, FCap - static_cast<int>(FHost.LiveWindows().size())));
        std::vector<int> Ids;
        // The new windows take consecutive ids in order of creation: if the next id is 5, two
        // subwindows are 5 and 6.
        for (int K = 0; K < Subs; ++K)
            Ids.push_back(FHost.NextId() + K);
        FModel.Expect(Ids);
        FHost.NewSecondMain(Subs, [this](HostWindow&) { ++FWindowsMade; });
        return;
    }
    case FaceEventKind::DeleteSecondMain:
        DeleteSecondMain();
        return;
    default:
        return;
    }
}

void FacePlayer::PlayOnWindow(const FaceEvent& Event, HostWindow& Window) {
    QWidget* Widget = Window.Widget;
    switch (Event.Kind) {
    case FaceEventKind::AddWindow:
        // A window that already has its button gets no second one, so nothing is expected.
        if (!FModel.HasButton(Window.Id))
            FModel.Expect({Window.Id});
        FHost.Bar()->addWindow(Widget);
        return;
    case FaceEventKind::RemoveWindow:
        FModel.Removed(Window);
        FHost.Bar()->removeWindow(Widget);
        return;
    case FaceEventKind::RemoveSubWindow:
        if (Window.Main < 0)
            return;
        FModel.TakenOut(Window);
        FHost.TakeOutOfArea(Window);
        return;
    case FaceEventKind::Close:
        // A close that hides the window closes it for good; one that finds it hidden already
        // leaves it as it was, unless it destroys it.
        if (!(Window.Traits & RefusesClose)) {
            if (!(Window.Traits & KeptOnClose))
                FModel.Unregister(Window.Id);
            else if (!Widget->isHidden())
                FModel.Closed(Window);
        }
        Widget->close();
        return;
    case FaceEventKind::Hide:
        Widget->hide();
        return;
    case FaceEventKind::Delete:
        FModel.Unregister(Window.Id);
        delete Widget;
        return;
    case FaceEventKind::Show:
    case FaceEventKind::Minimize:
    case FaceEventKind::Maximize:
    case FaceEventKind::ShowNormal:
        // Any of these four calls shows a closed subwindow again, minimizing included, and so
        // brings its button back. The model must know before the call.
        if (Window.Main >= 0 && FModel.WaitsToBeShown(Window.Id))
            FModel.Expect({Window.Id});
        if (Event.Kind == FaceEventKind::Show)
            Widget->show();
        else if (Event.Kind == FaceEventKind::Minimize)
            Widget->showMinimized();
        else if (Event.Kind == FaceEventKind::Maximize)
            Widget->showMaximized();
        else
            Widget->showNormal();
        return;
    case FaceEventKind::Retitle: {
        const QString Title = QString::fromStdString(Event.Text);
        if (Event.B == 1 && Window.Inner)
            Window.Inner->setWindowTitle(Title);
        else
            Widget->setWindowTitle(Title);
        return;
    }
    case FaceEventKind::SetModified:
        Widget->setWindowModified(Event.B == 1);
        return;
    case FaceEventKind::ClickInto: {
        if (!Reachable(Widget))
            return;
        // Activating the window runs events that may destroy or hide the target, so it is held
        // weakly and checked again before the click.
        const QPointer<QWidget> Target(ClickTarget(Window));
        WindowManagerActivates(Widget->window());
        if (Target && Reachable(Target))
            QTest::mouseClick(Target, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        return;
    }
    case FaceEventKind::ActivateWindow:
        if (Widget->isVisible() || Widget->isMinimized())
            WindowManagerActivates(Widget->window());
        return;
    default:
        return;
    }
}

void FacePlayer::ClickButton(int Index) {
    QMainWindow* BarWindow = FHost.Main(0);
    const int Count = FHost.Bar()->count();
    // An empty bar also has to stop here because the index is taken modulo the count.
    if (Count == 0 || !Reachable(BarWindow))
        return;
    QWidget* Window = FHost.Bar()->windowAt(Index % Count);
    const HostWindow* Found = FHost.AtAddress(Window);
    WindowManagerActivates(BarWindow);
    // The activation may have changed the buttons: the click lands on what stands there now.
    const int Now = FHost.Bar()->count();
    if (Now == 0)
        return;
    Window = FHost.Bar()->windowAt(Index % Now);
    Found = FHost.AtAddress(Window);
    // The invariants learn which window the click should bring back before it lands; 0 stands for
    // a window the host does not know. The panel's button is then taken at the same index as the
    // bar's window.
    FInvariants.ExpectRestore(Found ? Found->Id : 0);
    QWidget* Button = rizeriveva::detail::WidgetOf(FHost.Panel()->Buttons(Index % Now));
    QTest::mouseClick(Button, Qt::LeftButton, Qt::NoModifier,
                      QPoint(Button->width() / 2, Button->height() / 2));
}

void FacePlayer::PlayInput(const FaceEvent& Event) {
    switch (Event.Kind) {
    case FaceEventKind::ClickButton:
        ClickButton(Event.A);
        return;
    case FaceEventKind::AltKey: {
        QWidget* Target = KeyTarget();
        if (!Target)
            return;
        // The buttons' keys belong to the bar's window.
        const int Count = FHost.Bar()->count();
        // The key is sent even when these conditions fail, but then no restore is announced. A
        // counts buttons from 1: A of 10 presses Alt+0 and expects windowAt(9), the tenth button.
        if (QApplication::activeWindow() == FHost.Main(0) && Event.A >= 1 && Event.A <= Count &&
            FHost.Bar()->shortcutsEnabled())
            if (const HostWindow* Found = FHost.AtAddress(FHost.Bar()->windowAt(Event.A - 1)))
                FInvariants.ExpectRestore(Found->Id);
        QTest::keyClick(Target, static_cast<Qt::Key>(Qt::Key_0 + Event.A % 10), Qt::AltModifier);
        return;
    }
    case FaceEventKind::CtrlTab: {
        QWidget* Target = KeyTarget();
        if (!Target)
            return;
        const QPointer<QWidget> Alive(Target);
        // Control is pressed and released as keys of their own, since an area completes its
        // Ctrl+Tab switch on the release. Each key may destroy the target, hence the check before
        // the next one.
        QTest::keyPress(Target, Qt::Key_Control, Qt::ControlModifier);
        if (Alive)
            QTest::keyClick(Target, Event.B ? Qt::Key_Backtab : Qt::Key_Tab,
                            Event.B ? Qt::ControlModifier | Qt::ShiftModifier
                                    : Qt::ControlModifier);
        if (Alive)
            QTest::keyRelease(Target, Qt::Key_Control, Qt::NoModifier);
        return;
    }
    case FaceEventKind::MinimizeMain:
        if (QMainWindow* Main = FHost.Main(Event.A))
            Main->showMinimized();
        return;
    case FaceEventKind::ActivateMain:
        WindowManagerActivates(FHost.Main(Event.A));
        return;
    default:
        return;
    }
}
