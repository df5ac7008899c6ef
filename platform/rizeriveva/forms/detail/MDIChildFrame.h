#pragma once

// The frame in which an MDI child form shows inside its parent's client area: Qt's MDI
// subwindow, with its title bar and border, holding the form's surface. Layer-internal.

#include <QRect>
#include <QSize>

class QMdiSubWindow;
class QWidget;

namespace rizeriveva {

class TCustomForm;

namespace detail {

class MDIClientArea;

class MDIChildFrame {
public:
    // Frames Child's surface in ParentArea, as a hidden subwindow; Child becomes one of the
    // area's children.
    MDIChildFrame(TCustomForm& Child, MDIClientArea& ParentArea);
    // The child leaves the area; its surface stays the form's to delete.
    ~MDIChildFrame();
    MDIChildFrame(const MDIChildFrame&) = delete;
    MDIChildFrame& operator=(const MDIChildFrame&) = delete;

    QMdiSubWindow* Window() const { return FWindow; }
    MDIClientArea& ParentArea() const { return FParentArea; }

    // Client is the form's client area in the parent's client coordinates; the frame that Qt
    // draws around it is Qt's own.
    void SetClientGeometry(const QRect& Client);
    // Measured from the frame: a subwindow lays its client out only after its resize.
    QSize ClientSize() const;
    int CaptionHeight() const;

    // In front of its siblings and the active child, with the focus inside it.
    void BringForward();
    // As the windowing system does when the active MDI child goes: the child that was active
    // before it takes over, before Qt would hand the focus along the focus chain.
    void HandOverActivation();
    // Out of sight before the form's contents go: a frame taken down while it shows costs a
    // query of the pointer for every visible widget in it, as each in turn was under it.
    void Withdraw();

private:
    TCustomForm& FChild;
    MDIClientArea& FParentArea;
    QMdiSubWindow* FWindow; // owned: deleted here
};

} // namespace detail

} // namespace rizeriveva
