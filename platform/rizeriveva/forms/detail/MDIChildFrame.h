#pragma once

// An MDI child form's window: Qt's MDI subwindow in the main form's client area, with its title
// bar and border, holding the form's surface. The frame is made when the form first needs a
// window, as the classic MDI systems make a child's window only when it is shown; from then on
// the form is one of the area's children. Layer-internal.

#include <rizeriveva/forms/detail/FormWindow.h>

#include <QMetaObject>
#include <QPointer>

#include <functional>

class QMdiSubWindow;

namespace rizeriveva {

class TControl;

namespace detail {

class MDIChildFrame final : public FormWindow {
public:
    // The client area the frame goes into; throws when the program has none.
    using ParentAreaFinder = std::function<MDIClientArea&()>;

    // Child is the form, Surface its widget.
    MDIChildFrame(TControl& Child, QWidget* Surface, FormWindowClient& Client,
                  ParentAreaFinder FindParentArea);
    // The child leaves the area; its surface stays the form's to delete.
    ~MDIChildFrame() override;

    QWidget* Window() const override;
    bool Realize() override;
    bool InUse() const override { return FWindow != nullptr; }
    void SetClientGeometry(const QRect& Client) override;
    // Measured from the frame: a subwindow lays its client out only after its resize.
    QSize ClientSize() const override;
    // Cascaded from the area's top-left corner, one caption height further for each new child.
    std::optional<QPoint> DefaultPosition(int Height) override;
    void Show() override;
    // An MDI child, once shown, is never hidden.
    bool CanHide() const override { return !FShown; }
    // In front of its siblings and the active child, with the focus inside it; always granted.
    void BringToFront() override;
    // Out of sight before the form's contents go: a frame taken down while it shows costs a
    // query of the pointer for every visible widget in it, as each in turn was under it.
    void Withdraw() override;
    // The child that was active before this one takes over, before Qt would hand the focus
    // along the focus chain.
    void HandOverActivation() override;
    bool FramesSurface() const override { return FWindow != nullptr; }
    // Closing an MDI child minimizes it where it has a minimize box, and does nothing else.
    TCloseAction DefaultCloseAction(TBorderIcons Icons) const override;

private:
    int CaptionHeight() const;

    TControl& FChild;
    QPointer<QWidget> FSurface; // the form's, which may go first
    FormWindowClient& FClient;
    ParentAreaFinder FFindParentArea;
    MDIClientArea* FParentArea = nullptr;
    QMdiSubWindow* FWindow = nullptr;          // owned: deleted here
    QMetaObject::Connection FActivationNotice; // the frame's activation, told assistive tools
    bool FShown = false;
};

} // namespace detail

} // namespace rizeriveva
