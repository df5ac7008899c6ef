#pragma once

// A form's window of its own: the form's surface is the top-level widget that the windowing
// system moves, sizes and activates, and may refuse to activate. An MDI parent is such a window
// that adds its client area. Layer-internal.

#include <rizeriveva/forms/detail/FormWindow.h>

#include <QPointer>

#include <memory>

namespace rizeriveva {

class TControl;

namespace detail {

class ActivationRequest;

class TopLevelWindow : public FormWindow {
public:
    // Form is the form, Surface its widget, which becomes a window again if it was not one.
    TopLevelWindow(TControl& Form, QWidget* Surface, FormWindowClient& Client);
    ~TopLevelWindow() override;

    QWidget* Window() const override { return FSurface; }
    void SetClientGeometry(const QRect& Client) override;
    QSize ClientSize() const override;
    void Show() override;
    // Raises the window and asks the windowing system to activate it; the client hears of the
    // answer once it comes. A newer request replaces one still waiting.
    void BringToFront() override;
    void Withdraw() override;

private:
    QPointer<QWidget> FSurface; // the form's, which may go first
    FormWindowClient& FClient;
    std::unique_ptr<ActivationRequest> FActivation; // the last request, answered or not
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
