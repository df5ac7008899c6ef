#pragma once

// Forms: a form is a window of its own, an MDI parent or an MDI child, by its FormStyle. The
// form itself is the window; an MDI parent holds its client area (detail::MDIClientArea) and an
// MDI child its frame in the parent's client area (detail::MDIChildFrame).

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/forms/FormLoader.h>
#include <rizeriveva/registry/LayoutError.h>

class QMdiArea;
class QWidget;

namespace rizeriveva {

namespace detail {
class FormSurface;
class MDIChildFrame;
class MDIClientArea;
} // namespace detail

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm };
const TEnumNames<TFormStyle>& FormStyleNames();

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
const TEnumNames<TPosition>& PositionNames();

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
const TEnumNames<TWindowState>& WindowStateNames();

enum TCloseAction { caNone, caHide, caFree, caMinimize };

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
const TSetNames& BorderIconNames();

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    // Creates the form and has Loader build its components before the derived constructor's
    // body runs; see FormLoader.h.
    TCustomForm(TComponent* AOwner, const TFormLoader& Loader);
    ~TCustomForm() override;

    // The creation step after a derived constructor's body: OnCreate, then a form marked
    // Visible is shown and activated. Named constructors call it once construction is done.
    void AfterConstruction();

    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    // The recorded window state; it follows the user's minimizing, maximizing and restoring.
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState Value);
    // The form's own icon; an empty one shows the application's.
    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(const TIcon* Value) { FIcon->Assign(Value); }

    // On by default: when the client area is smaller than the controls, scroll bars appear and
    // scroll them, as far as the controls reach (aligned to the left or top, or not aligned).
    // An MDI parent never scrolls: its client area scrolls the children itself.
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value);
    // How far the client area is scrolled, in pixels; 0 while no scroll bar shows.
    int HorzScrollPosition() const { return FScrollPosition.X; }
    int VertScrollPosition() const { return FScrollPosition.Y; }
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);

    void SetVisible(bool Value) override;
    bool Showing() const override;
    // Makes the form visible, brings it in front of its siblings and activates it.
    void Show();
    void Hide() { SetVisible(false); }
    // Asks OnCloseQuery (an MDI parent asks its children first), then runs OnClose and
    // carries out the close action.
    void Close();
    virtual bool CloseQuery();
    // Destroys the form once the events now queued have been handled.
    void Release();
    // True while this is the program's focused form.
    bool Active() const;

    int MDIChildCount() const;
    TCustomForm* MDIChildren(int Index) const;
    TCustomForm* ActiveMDIChild() const;
    void Next();
    void Previous();

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Layer-internal: the window that the windowing system moves (a top-level widget or an
    // MDI subwindow), the MDI client area, and the notifications the layer sends.
    QWidget* WindowWidget() const;
    QMdiArea* MDIClient() const;
    void Activate();
    void Deactivate();
    // Forms always have a sizeable border here.
    bool HasSizeableBorder() const override { return true; }
    void WindowGeometryChanged();
    void WindowStateChanged();

protected:
    // The component of the form's layout that a field binds to, as its initializer:
    // `TLabel* Label2 = FindLayoutComponent<TLabel>("Label2");`. The base constructor has read
    // the layout by then. Throws ELayoutError when the layout has no such component of class T.
    template <class T> T* FindLayoutComponent(const String& Name) const {
        TComponent* Found = FindComponent(Name);
        if (T* Typed = dynamic_cast<T*>(Found))
            return Typed;
        ThrowLayoutFieldError(*this, Name, Found, typeid(T));
    }

    void UpdateWidgetGeometry() override;
    TRect AlignControls(TRect Rect) override;
    TRect AdjustClientRect() const override;
    void UnalignedControlChanged() override;
    void CreateHandle() override;
    void TextChanged() override;

private:
    TRect NonClientMargins() const;
    void CreateMDIChildWindow();
    void PlaceAsDefaultMDIChild();
    void ApplyWindowState();
    void ApplyIcon();
    // Whether a realignment may show, hide or move the scroll bars: an MDI parent never scrolls,
    // and only a form that scrolls or has scrolled needs its bars looked at.
    bool ScrollBarsNeedUpdate() const;
    // Shows the scroll bars that the controls' reach needs and keeps the position within it.
    // Runs inside a realignment only, which never nests.
    void UpdateScrollBars();
    detail::FormSurface& Surface() const;
    TPoint ControlsReach() const;
    // Scrolling moves the controls: their Left and Top change by the distance scrolled.
    void ScrollTo(TPoint Position);
    void ScrollBarMoved(bool Horizontal, int Position);

    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TWindowState FWindowState = wsNormal;
    std::unique_ptr<TIcon> FIcon;
    // An MDI parent's client area, and an MDI child's frame in its parent's client area: a form
    // has at most one of them, by its style.
    std::unique_ptr<detail::MDIClientArea> FClientArea;
    std::unique_ptr<detail::MDIChildFrame> FChildFrame;
    bool FConstructed = true; // false from the layout's reading until the creation step
    bool FActivatePending = false;
    bool FEverShown = false;
    bool FClosing = false;
    bool FSyncingGeometry = false;
    unsigned FActivations = 0;
    bool FAutoScroll = true;
    bool FScrollBarsShown = false;
    TPoint FScrollPosition;
    TPoint FScrollRange; // how far the controls reach, scrolled back to position 0
    TPoint FScrollView;  // the part of the client area that the scroll bars leave
};

class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
    TForm(TComponent* AOwner, const TFormLoader& Loader) : TCustomForm(AOwner, Loader) {}
};

namespace detail {
// FormClass.cpp registers TCustomForm and TForm.
extern const TRegistrationsLink FormClassRegistrations;
[[gnu::used]] static const TRegistrationsLink* const FormClassRegistrationsLinked =
    &FormClassRegistrations;
} // namespace detail

} // namespace rizeriveva
