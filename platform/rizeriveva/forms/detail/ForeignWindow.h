#pragma once

// A window that the layer did not make, which a form stands for: a top-level widget of the
// program's, or a subwindow of one of its MDI areas. The form shows it, restores it and brings
// it forward, and hears of its state and its activation; its title, icon, place and closing
// stay its owner's. When the window goes, or its owner closes it for good, the form hears that
// its window ended. One filter on the window hears all of it, and what the form's owner wants to
// follow of the window's looks too. Layer-internal.

#include <rizeriveva/forms/detail/FormWindow.h>

#include <QEvent>
#include <QMetaObject>
#include <QPointer>

#include <memory>

class QMdiSubWindow;

namespace rizeriveva {

class TControl;

namespace detail {

class ActivationRequest;

class ForeignWindow final : public FormWindow {
public:
    // Form is the form, Surface its own widget, which stays hidden: Window shows the form.
    // LooksChanged, where given, hears of a change of Window's title, modified mark or icon.
    ForeignWindow(TControl& Form, QWidget* Surface, FormWindowClient& Client, QWidget& Window,
                  TWindowLookEvent LooksChanged);
    ~ForeignWindow() override;

    QWidget* Window() const override { return FWindow; }
    // Whether Window can be one: a window of its own, or an MDI area's subwindow.
    static bool CanStandFor(const QWidget& Window);

    // The form's own use of its window is over once it stands for another.
    bool InUse() const override { return true; }
    // The window's owner places and sizes it.
    void SetClientGeometry(const QRect& Client) override {}
    QSize ClientSize() const override;
    void Show() override;
    // A subwindow is activated by its area at once, and the window that holds its area comes
    // back with it (shown, out of its minimized state, active); a window of its own is
    // activated by the windowing system, which may refuse.
    void BringToFront() override;
    // Where the window is active now (its area's active subwindow, or the application's active
    // window), the form becomes the active form, with its handlers: for a window that became
    // active before the form stood for it, which no activation has told of. True when it is.
    bool TakeActivation();
    void Withdraw() override;
    // An area whose active subwindow is maximized shows every subwindow it activates maximized,
    // the one before going back to normal: its own switching keeps that mode. Bringing a
    // subwindow back to normal there keeps the mode as well, where the subwindow is the active,
    // maximized one; everywhere else it is the window's normal state.
    void ApplyState(TWindowState State) override;
    // What the window shows as its title and icon is its owner's to say.
    void SetTitle(const QString& Title) override {}
    void SetIcon(const QIcon& Icon) override {}

private:
    // The window as a subwindow of the area that holds it now; null for a window of its own.
    QMdiSubWindow* SubWindow() const;
    bool IsActiveNow() const;
    void Heard(QEvent::Type Type);
    void CloseHandled(bool WasShown);
    // The form becomes the active form when the subwindow is active now, in the window the user
    // works in, though nobody told of its activation.
    void FollowAreaActivation();
    void WatchSubWindowActivation();
    void Ended();

    TControl& FForm;
    FormWindowClient& FClient;
    TWindowLookEvent FLooksChanged;
    QPointer<QWidget> FWindow;
    QPointer<QObject> FFilter; // a child of the window, so that it goes with it
    QMetaObject::Connection FEndNotice;
    QMetaObject::Connection FActivationNotice;
    std::unique_ptr<ActivationRequest> FActivation; // the last request, answered or not
};

} // namespace detail

} // namespace rizeriveva
