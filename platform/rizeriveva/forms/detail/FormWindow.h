#pragma once

// The window that shows a form, in one of its roles, and what that window tells the form.
//
// A form holds exactly one role, chosen by its style: a window of its own (TopLevelWindow), a
// frame in the main form's MDI client area (MDIChildFrame), or a window of its own that adds an
// MDI client area (MDIParentWindow); or it stands for a window that the layer did not make
// (ForeignWindow). The form speaks to its window only through FormWindow;
// the window and the helpers it uses speak to the form only through FormWindowClient, so that
// none of them needs the form class. Layer-internal.

#include <rizeriveva/core/Classes.h>
#include <rizeriveva/forms/FormTypes.h>

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QIcon;
class QString;
class QWidget;

namespace rizeriveva::detail {

class MDIClientArea;

// What the windowing system does to a form's window, as the form hears of it.
class FormWindowClient {
public:
    // The close box, Ctrl+F4 or the windowing system asks the form to close; the form decides.
    virtual void CloseRequested() = 0;
    // The window was minimized, maximized or restored.
    virtual void StateChanged() = 0;
    // The window was moved or sized.
    virtual void GeometryChanged() = 0;
    // The form became the program's focused form, or stopped being it.
    virtual void Activated() = 0;
    virtual void Deactivated() = 0;
    // The windowing system answered the last request to bring the window to the front: it
    // activated the window (Granted), or it did not.
    virtual void ActivationAnswered(bool Granted) = 0;
    // The window that the form stands for, one the layer did not make, went or was closed for
    // good by its owner; the form is not to touch it again.
    virtual void WindowEnded() = 0;

protected:
    ~FormWindowClient() = default;
};

class FormWindow {
public:
    virtual ~FormWindow() = default;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // The widget that the windowing system moves, sizes and activates: null while the role has
    // not made it yet.
    virtual QWidget* Window() const = 0;
    // Makes the window, where the role makes it only when the form first needs one. True when
    // it was made now: the form then puts its title, icon and geometry on it.
    virtual bool Realize() { return false; }
    // Whether the form's window is in use in a way that a change of role would break.
    virtual bool InUse() const { return false; }

    // Client is the form's client area in the coordinates of the window's parent; the frame
    // that the windowing system draws around it is its own.
    virtual void SetClientGeometry(const QRect& Client) = 0;
    virtual QSize ClientSize() const = 0;
    // Where a form that asked for the default position goes when it is first shown; none where
    // the windowing system places the window itself.
    virtual std::optional<QPoint> DefaultPosition(int Height) { return std::nullopt; }

    virtual void Show() = 0;
    // False where the role keeps the window showing once it has been shown.
    virtual bool CanHide() const { return true; }
    virtual void Hide();
    // In front of its siblings, active, with the focus inside it, as far as the windowing
    // system allows: its answer reaches the client (ActivationAnswered), at once where the
    // activation is the program's own.
    virtual void BringToFront() = 0;
    // Out of sight and deaf before the form's contents go.
    virtual void Withdraw() = 0;
    // As the windowing system does when the active window goes: the one that was active before
    // it takes over. Called just before the form is released.
    virtual void HandOverActivation() {}
    // Whether the form's own widget sits inside a window of the role's, and must go before it.
    virtual bool FramesSurface() const { return false; }

    virtual void ApplyState(TWindowState State);
    virtual TWindowState State() const;
    virtual void SetTitle(const QString& Title);
    virtual void SetIcon(const QIcon& Icon);

    // What closing the form does unless its OnClose says otherwise.
    virtual TCloseAction DefaultCloseAction(TBorderIcons Icons) const { return caHide; }

    // The client area that an MDI parent adds below its aligned controls; null for every other
    // role.
    virtual MDIClientArea* ClientArea() const { return nullptr; }
    // Rest is what the aligned controls leave of the form's client area.
    virtual void PlaceClientArea(const TRect& Rest) {}

protected:
    FormWindow() = default;
};

} // namespace rizeriveva::detail
