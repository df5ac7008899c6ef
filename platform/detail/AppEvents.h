#pragma once

// The application-wide watcher: mouse-enter and mouse-leave notifications, mouse capture,
// which form has the focus, the MDI keys, the events of form windows and the changes of the
// application's palette and font. Layer-internal.

#include <QHash>
#include <QObject>
#include <QPoint>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TControl;
class TCustomForm;

namespace detail {

class AppEvents : public QObject {
public:
    // Starts watching; needs the windowing system's application. Idempotent.
    static void Install();

    static void ControlGone(TControl* Control);

    // The control that holds the mouse while a press on it is in progress.
    static void SetCaptureControl(TControl* Control);
    static TControl* CaptureControl();
    // Looks again at what is under the mouse, as after a release.
    static void UpdateMouseControl();

    // The program's focused form: the innermost form that holds the input focus, or the MDI
    // child that the windowing system activated.
    static TCustomForm* FocusedForm();
    // The windowing system handed the MDI activation to Child on its own (its active child
    // went): Child is the focused form even where Qt leaves the input focus elsewhere.
    static void MDIChildTookOver(TCustomForm* Child);
    // While suspended, focus and MDI activation changes make no form active: the program's end
    // destroys its forms without running their handlers.
    static void SuspendActivation(bool Suspended);
    static void WatchFormWindow(QWidget* Window, TCustomForm* Form);
    static void UnwatchFormWindow(QWidget* Window);
    static void WatchMDIClient(QMdiArea* Client);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    static AppEvents* Instance();
    bool FilterEvent(QObject* Watched, QEvent* Event);
    void MouseNowOver(TControl* Target);
    void SetFocusedForm(TCustomForm* Form);
    void FocusChanged(QWidget* Now);
    void SubWindowActivated(QMdiSubWindow* Window);
    bool HandleMDIKey(QObject* Watched, QEvent* Event);
    bool HandleFormWindowEvent(TCustomForm* Form, QEvent* Event);

    TControl* FMouseControl = nullptr;
    TControl* FCaptureControl = nullptr;
    TCustomForm* FFocusedForm = nullptr;
    QHash<QObject*, TCustomForm*> FFormWindows;
    QPoint FLastMousePos;
    bool FHaveMousePos = false;
    bool FActivationSuspended = false;
};

// The innermost form that shows Widget.
TCustomForm* FormOf(const QWidget* Widget);

} // namespace detail
