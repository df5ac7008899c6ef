#pragma once

// Which registered window the user works in, followed through the forms' activations and the
// areas' own, so that the pressed button is the button of the window active now. Internal to
// the Qt face.

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/qt/detail/WindowForms.h>

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QMdiArea;
class QWidget;

namespace rizeriveva::qt::detail {

class ActiveWindowFollower final : public QObject {
public:
    // Changed tells the program of the registered window that became active, or of none
    // (null); it may run the program's code, which may end the bar and this object with it.
    ActiveWindowFollower(RIZErivEva& Bar, const WindowForms& Forms,
                         std::function<void(QWidget* Window)> Changed);

    // The registered window that became active last; its form's end clears it (Forget), so
    // that it never outlives the window.
    QWidget* Active() const { return FActive; }
    // Form's window became active: its button is pressed.
    void Activated(TCustomForm* Form);
    // Hears when Area lets its active subwindow go, which no focus change tells of.
    void WatchActivation(QMdiArea* Area);
    // Window lost its button; true when it was the active one, which no window is from now on.
    bool Forget(const QWidget* Window);
    // The active window lost its button: the press goes to the window the user works in now,
    // when it has a button, unless another window became active meanwhile; else the program
    // hears that none is active.
    void ActiveLost();

private:
    void NoteActive(QWidget* Window);
    void AreaLetGo(const QMdiArea* Area);
    // Presses the button of the window the user works in now, if it has one.
    void PressActiveNow();

    RIZErivEva& FBar;
    const WindowForms& FForms;
    std::function<void(QWidget* Window)> FChanged;
    QWidget* FActive = nullptr;
    // Every area that holds a registered subwindow, or did: they tell of their activations.
    std::vector<QPointer<QMdiArea>> FWatchedAreas;
};

} // namespace rizeriveva::qt::detail
