#pragma once

// Forms: a form is a window of its own, an MDI parent or an MDI child, by its FormStyle. The
// form holds one window role (detail/FormWindow.h), chosen when its style is set, and speaks to
// its window only through it.

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/forms/FormLoader.h>
#include <rizeriveva/forms/FormTypes.h>
#include <rizeriveva/registry/LayoutError.h>

namespace rizeriveva {

namespace detail {
class FormAccess;
class FormSurface;
class FormWindow;
} // namespace detail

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
    // Makes the form visible, brings it in front of its siblings and asks for its activation.
    // An MDI child's activation is the program's own and granted at once; a window of its own
    // is activated by the windowing system, which may refuse (ActivationAnswer).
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
    // What became of the last request for the form's activation. A windowing system that
    // refuses says nothing: a window that has not become active within the time a windowing
    // system takes to activate one counts as refused.
    TActivationAnswer ActivationAnswer() const { return FActivationAnswer; }
    // Runs Answered once the pending request for the form's activation is answered, or at once
    // with the last answer when none is pending. Dropped should the form go first, or Listener
    // where one is given.
    void AwaitActivationAnswer(TComponent* Listener, TActivationAnswerEvent Answered);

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
    // Forms always have a sizeable border here.
    bool HasSizeableBorder() const override { return true; }

private:
    friend class detail::FormAccess;
    // What the form's window tells it, passed on to the members below.
    class WindowClient;

    // The one place where a style becomes a window role.
    std::unique_ptr<detail::FormWindow> MakeWindow(TFormStyle Style);
    // The forms that the MDI parent's client area holds, in creation order; none for any other.
    std::vector<TCustomForm*> MDIChildList() const;
    void Activate();
    void Deactivate();
    void ActivationAnswered(bool Granted);
    // A form that stands for a window of someone else's ends with it.
    void WindowEnded();
    void WindowGeometryChanged();
    void WindowStateChanged();
    TRect NonClientMargins() const;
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
    std::unique_ptr<WindowClient> FWindowClient;
    std::unique_ptr<detail::FormWindow> FWindow; // never null
    bool FConstructed = true; // false from the layout's reading until the creation step
    bool FActivatePending = false;
    bool FEverShown = false;
    bool FClosing = false;
    bool FSyncingGeometry = false;
    unsigned FActivations = 0;
    TActivationAnswer FActivationAnswer = aaNone;
    struct TActivationListener {
        std::unique_ptr<TComponentWatch> Listener;
        TActivationAnswerEvent Answered;
    };
    std::vector<TActivationListener> FActivationListeners; // waiting for the pending answer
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
