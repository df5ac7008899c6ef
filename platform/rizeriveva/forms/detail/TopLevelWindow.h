#pragma once

// A form's window of its own: the form's surface is the top-level widget that the windowing
// system moves, sizes and activates. An MDI parent is such a window that adds its client area.
// Layer-internal.

#include <rizeriveva/forms/detail/FormWindow.h>

#include <QPointer>

#include <memory>

namespace rizeriveva {

class TControl;

namespace detail {

class TopLevelWindow : public FormWindow {
public:
    // Form is the form, Surface its widget, which becomes a window again if it was not one.
    TopLevelWindow(TControl& Form, QWidget* Surface, FormWindowClient& Client);
    ~TopLevelWindow() override;

    QWidget* Window() const override { return FSurface; }
    void SetClientGeometry(const QRect& Client) override;
    QSize ClientSize() const override;
    void Show() override;
    void BringToFront() override;
    void Withdraw() override;

private:
    QPointer<QWidget> FSurface; // the form's, which may go first
};

class MDIParentWindow final : public TopLevelWindow {
public:
    MDIParentWindow(TControl& Form, QWidget* Surface, FormWindowClient& Client);
    ~MDIParentWindow() override;

    bool InUse() const override;
    MDIClientArea* ClientArea() const override { return FClientArea.get(); }
    void PlaceClientArea(const TRect& Rest) override;

private:
    std::unique_ptr<MDIClientArea> FClientArea;
};

} // namespace detail

} // namespace rizeriveva
