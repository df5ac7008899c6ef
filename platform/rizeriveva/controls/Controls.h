#pragma once

// Controls: bounds, parents, alignment, fonts and colours; windowed and graphic controls.
// Above the helpers in controls/detail, which know a control only by its address: what they
// tell a control or ask of it goes through what Controls.cpp installs in them.

#include <rizeriveva/controls/AccessibleRole.h>
#include <rizeriveva/controls/ContextMenu.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/graphics/Graphics.h>
#include <rizeriveva/registry/NameTables.h>
#include <rizeriveva/registry/RegistrationsLink.h>

#include <memory>

class QWidget;

namespace rizeriveva {

class TControl;
class TWinControl;

namespace detail {
class ControlAccess; // the layer's door to the widgets (detail/ControlWidget.h)
} // namespace detail

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
const TEnumNames<TAlign>& AlignNames();

// Where a control's widget shows Color and Font.Color. Wherever it is, what shows is derived
// from those two properties, again whenever they or the application's palette change.
enum class TColorRoles {
    Painted,       // the control reads them as it paints
    Window,        // Color fills the window; its children write their own text
    WindowAndText, // Color fills the window and the font's colour writes its text
    TextField,     // Color fills the text field and the font's colour writes its text
};

// A control is a component that shows on a parent. The owner decides its lifetime, the
// parent where it shows. Its bounds are ours: the layer aligns and places controls itself and
// pushes the result to the Qt widget that each control owns.
class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const {
        return {FLeft, FTop, ClampToInt(static_cast<long long>(FLeft) + FWidth),
                ClampToInt(static_cast<long long>(FTop) + FHeight)};
    }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }

    TWinControl* Parent() const { return FParent; }
    // A control placed in a widget of someone else's (detail::ControlAccess::PlaceInWidget)
    // has no parent: it shows where that widget shows.
    virtual void SetParent(TWinControl* AParent);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    // Visible, and every parent up to a shown window too.
    virtual bool Showing() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    // A new name becomes the caption too while the caption still equals the old name.
    void SetName(const String& NewName) override;

    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont& Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value);

    // False for graphic controls; a windowed control has one once it stands in a window.
    virtual bool HandleAllocated() const { return false; }

    virtual void Click();
    void Invalidate();
    void Repaint();
    void BringToFront();

    // Mouse-enter and mouse-leave notifications. Source is the control that the mouse
    // entered or left; a control passes its own notifications on to its parent.
    virtual void CMMouseEnter(TControl* Source);
    virtual void CMMouseLeave(TControl* Source);

    // The menu that pops up when the user asks for this control's context menu and no
    // OnContextPopup handler answered; cleared when the menu is freed.
    TContextMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TContextMenu* Value);

    TNotifyEvent OnClick;
    TNotifyEvent OnResize;
    TContextPopupEvent OnContextPopup;

protected:
    // Derived constructors create their widget and hand it over here.
    TControl(TComponent* AOwner, std::unique_ptr<QWidget> Widget);
    // The Qt widget that shows this control, for the control's own code; the layer's other
    // modules reach it through detail::WidgetOf.
    QWidget* Widget() const { return FWidget.get(); }
    // Deletes the widget ahead of the control's own end, for a destructor whose widget sits in a
    // holder that goes first (an MDI child's frame): taken out of the holder instead, it would
    // leave the holder's window, and Qt walks everything that window holds to pass its focus
    // chain on. Widget() is null from then on.
    void DestroyWidget();

    // Size notification: runs after a size change of a control that has a window, once the
    // new size is stored, and never while a layout is being read.
    virtual void Resize();
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The user asked for the context menu at MousePos (client coordinates; (-1, -1) from the
    // keyboard), ScreenPos on the screen: OnContextPopup hears of it first, then PopupMenu pops
    // up at ScreenPos. True when either answered; the control may be gone by then.
    virtual bool DoContextPopup(TPoint MousePos, TPoint ScreenPos);

    // Each runs once the new value is stored; the children that follow it hear of it after.
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void TextChanged();
    virtual void EnabledChanged();
    // Puts the stored bounds on the widget.
    virtual void UpdateWidgetGeometry();
    // Puts them there now, or at the end of the parent's geometry batch.
    void PushWidgetGeometry();
    void RequestAlign();
    // Says where the widget shows Color and Font.Color, and shows them there.
    void SetColorRoles(TColorRoles Value);
    // The widget that fills its background with Color: the control's own unless it shows its
    // face through a widget inside it.
    virtual QWidget* FaceWidget() const;

    // A speed button of Sender's parent went down in group GroupIndex.
    virtual void CMButtonPressed(int GroupIndex, TControl* Sender) {}
    // Every control on this one's parent, this one too, hears CMButtonPressed(GroupIndex, this).
    void NotifyParentButtonPressed(int GroupIndex);
    // Whether the parent is a window with a border the user can drag to size it, so that a
    // size grip on this control has something to size.
    bool ParentHasSizeableBorder() const;

    // What assistive tools are told of this control, asked anew each time: of the controls
    // that the layer describes itself (panels, labels, status bars, speed buttons and their
    // descendants) and of any control with a role of its own. A control shown by a standard
    // widget (a check box, a memo) otherwise keeps that widget's own description.
    //
    // The role; Default leaves it to the control's class.
    virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::Default; }
    // The name read out; empty leaves it to the class (its caption, or the label that names
    // it).
    virtual String AccessibleName() const { return {}; }
    // The controls listed inside this one, in order; a count of -1, the default, lists what
    // its widget holds instead.
    virtual int AccessibleChildCount() const { return -1; }
    virtual TControl* AccessibleChild([[maybe_unused]] int Index) const { return nullptr; }

private:
    friend class TWinControl;
    friend class detail::ControlAccess;
    // Installs in the helpers below this class what they call on a control; once.
    static void InstallHelpers();
    struct TAccessibleAnswers; // the hooks' answers, for the accessibility bridge
    // The application's palette or font changed: system colours and the default font show
    // anew.
    void ApplicationLookChanged();
    // How one of Font, Color and ShowHint follows the parent's; defined with the control.
    struct TParentLink;
    static const TParentLink kParentFont;
    static const TParentLink kParentColor;
    static const TParentLink kParentShowHint;
    void SetFollowsParent(const TParentLink& Link, bool Value);
    void TakeFromParent(const TParentLink& Link);
    void TakeAllFromParent();
    void PassToChildren(const TParentLink& Link);
    void StoreColor(TColor Value);
    void StoreShowHint(bool Value);
    void ApplyHint();
    void ApplyFont();
    void ApplyColors();

    TWinControl* FParent = nullptr;
    // The widget of someone else's that the control stands in, while it has no parent; its
    // owner takes the control out before the widget goes.
    QWidget* FHostWidget = nullptr;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    String FCaption;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    TColor FColor = clBtnFace;
    bool FParentColor = false;
    bool FShowHint = false;
    bool FParentShowHint = true;
    String FHint;
    TContextMenu* FPopupMenu = nullptr;
    bool FAdoptingParentFont = false;
    bool FGeometryPending = false; // waits for the end of the parent's geometry batch
    TColorRoles FColorRoles = TColorRoles::Painted;
    std::unique_ptr<QWidget> FWidget;
};

// A control without a window of its own that paints on its parent.
class TGraphicControl : public TControl {
protected:
    using TControl::TControl;
};

// A control with a window that can hold other controls and take the focus.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(Index); }

    bool HandleAllocated() const override { return FHandleAllocated; }
    // Creates the window now if the control has none (with those of its children).
    void HandleNeeded();

    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    bool Focused() const;
    bool CanFocus() const;
    virtual void SetFocus();

    // Aligns the children now (unless alignment is disabled or a layout is being read).
    void Realign();
    void DisableAlign() { ++FAlignDisabled; }
    void EnableAlign();

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // While one lives, the child controls keep their new bounds to themselves (every value and
    // notification as usual) and push them to their widgets at its end, each changed child once:
    // an arrangement that gives every child a width and then a left edge moves and resizes each
    // widget once. Batches nest; the outermost one pushes.
    class TChildGeometryBatch {
    public:
        explicit TChildGeometryBatch(TWinControl& Parent);
        ~TChildGeometryBatch();
        TChildGeometryBatch(const TChildGeometryBatch&) = delete;
        TChildGeometryBatch& operator=(const TChildGeometryBatch&) = delete;

    private:
        TWinControl& FParent;
        TComponentWatch FWatch; // a handler reached meanwhile may destroy the parent
    };

protected:
    TWinControl(TComponent* AOwner, std::unique_ptr<QWidget> Widget);

    void Loaded() override;
    // Lays out aligned children inside Rect and returns what they leave free.
    virtual TRect AlignControls(TRect Rect);
    // The part of the client area that aligned children share.
    virtual TRect AdjustClientRect() const;
    // A child that is not aligned was inserted, removed, moved, resized, shown or hidden.
    virtual void UnalignedControlChanged() {}
    // The widget into which children are placed.
    virtual QWidget* ClientWidget() const { return Widget(); }
    // Whether this control is a window with a border the user can drag to size it; a size grip
    // on it has something to size.
    virtual bool HasSizeableBorder() const { return false; }
    virtual void CreateHandle();
    void DestroyHandle();
    // Destroys the child controls, the last first. Every windowed control does this before its
    // widget goes, so that Qt never deletes a widget that one of our controls still owns.
    void DestroyControls();

private:
    friend class TControl;
    friend class detail::ControlAccess;
    void InsertControl(TControl* AControl);
    // Notifies every child control that a speed button in GroupIndex went down.
    void NotifyButtonPressed(int GroupIndex, TControl* Sender);
    void RemoveControl(TControl* AControl);
    void UpdateTabChain();
    // Realigns because Changed was inserted, moved or aligned anew: among controls standing
    // level with each other on the side it is aligned to, it goes first.
    void RealignFor(TControl* Changed);

    std::vector<TControl*> FControls; // in z-order, oldest at the bottom
    std::vector<TWinControl*> FTabList;
    int FGeometryBatches = 0;
    std::vector<TControl*> FGeometryPending; // children waiting for the batch's end
    bool FHandleAllocated = false;
    bool FTabStop = false;
    int FAlignDisabled = 0;
    bool FAligning = false;
    TControl* FAlignChanged = nullptr;
};

namespace detail {
// Controls.cpp registers TControl, TGraphicControl and TWinControl.
extern const TRegistrationsLink ControlsRegistrations;
[[gnu::used]] static const TRegistrationsLink* const ControlsRegistrationsLinked =
    &ControlsRegistrations;
} // namespace detail

} // namespace rizeriveva
