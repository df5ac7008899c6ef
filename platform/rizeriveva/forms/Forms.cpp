#include <rizeriveva/forms/Forms.h>

#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/forms/detail/FormActivation.h>
#include <rizeriveva/forms/detail/FormHost.h>
#include <rizeriveva/forms/detail/FormSurface.h>
#include <rizeriveva/forms/detail/FormWindowEvents.h>
#include <rizeriveva/forms/detail/MDIChildFrame.h>
#include <rizeriveva/forms/detail/MDIClientArea.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QIcon>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace rizeriveva {

namespace {

// A sizeable window's frame as layouts measure it: Width and Height are the outer size, the
// client area is this much smaller whatever frame the windowing system actually draws.
constexpr TRect SizeableFrame{4, 23, 4, 4};

} // namespace

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<detail::FormSurface>()),
      FIcon(std::make_unique<TIcon>()) {
    detail::FormActivation::Install();
    TControl::SetVisible(false);
    FIcon->OnChange = [this](TObject*) {
        ApplyIcon();
    };
    Surface().OnScrolled = [this](Qt::Orientation Direction, int Position) {
        ScrollBarMoved(Direction == Qt::Horizontal, Position);
    };
    detail::WatchFormWindow(Widget(), this);
    SetBounds(0, 0, 320, 240);
    SetColorRoles(TColorRoles::Window);
    ApplyIcon();
}

// Delegating: the form is complete before it is loaded, so when loading fails its destructor
// runs and takes down whatever was built.
TCustomForm::TCustomForm(TComponent* AOwner, const TFormLoader& Loader) : TCustomForm(AOwner) {
    // A loaded form is complete only after its derived constructor: its named constructor (or
    // CreateForm) runs the creation step, which raises a held-back OnActivate.
    FConstructed = false;
    Loader.Load(*this);
}

TCustomForm::~TCustomForm() {
    Destroying();
    detail::FormActivation::FormGone(this);
    detail::UnwatchFormWindow(Widget());
    if (FChildFrame)
        FChildFrame->Withdraw();
    // Our children own widgets inside ours: they go before any Qt parent could delete them.
    DestroyControls();
    if (FClientArea)
        while (!FClientArea->Children().empty())
            delete FClientArea->Children().back();
    if (FChildFrame) {
        // Inside its frame, so that it does not leave the main window first.
        DestroyWidget();
        FChildFrame.reset();
    }
    FClientArea.reset();
}

QWidget* TCustomForm::WindowWidget() const {
    if (FFormStyle == fsMDIChild)
        return FChildFrame ? FChildFrame->Window() : nullptr;
    return Widget();
}

QMdiArea* TCustomForm::MDIClient() const {
    return FClientArea ? FClientArea->Area() : nullptr;
}

int TCustomForm::MDIChildCount() const {
    return FClientArea ? static_cast<int>(FClientArea->Children().size()) : 0;
}

TCustomForm* TCustomForm::MDIChildren(int Index) const {
    if (!FClientArea)
        throw std::out_of_range("The form has no MDI children");
    return FClientArea->Children().at(Index);
}

void TCustomForm::AfterConstruction() {
    if (OnCreate)
        OnCreate(this);
    FConstructed = true;
    const bool Held = std::exchange(FActivatePending, false);
    const unsigned Before = FActivations;
    if (Visible())
        Show();
    if (Held && FActivations == Before && Active())
        Activate();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
    if (Value == FFormStyle)
        return;
    if (FChildFrame || MDIChildCount() > 0)
        throw std::logic_error("Cannot change the form style of a form that has a window");
    const TFormStyle Old = std::exchange(FFormStyle, Value);
    if (Old == fsMDIForm) {
        // An MDI parent without children may become another kind of form: its client area goes.
        FClientArea.reset();
        Realign();
    }
    if (Old == fsMDIChild) {
        // Its own window again, as before it was made a child.
        Widget()->setWindowFlags(Qt::Window);
        Widget()->hide();
        detail::WatchFormWindow(Widget(), this);
        UpdateWidgetGeometry();
    }
    if (Value == fsMDIChild) {
        // It will live in the main form's client area, not as a window of its own.
        detail::UnwatchFormWindow(Widget());
        Widget()->setWindowFlags(Qt::Widget);
        Widget()->hide();
    } else if (Value == fsMDIForm && !FClientArea) {
        FClientArea = std::make_unique<detail::MDIClientArea>(*this, Widget());
        Realign();
    }
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    FBorderIcons = Value;
}

TRect TCustomForm::NonClientMargins() const {
    return SizeableFrame;
}

int TCustomForm::ClientWidth() const {
    const TRect M = NonClientMargins();
    return ClampToInt(static_cast<long long>(Width()) - M.Left - M.Right);
}

int TCustomForm::ClientHeight() const {
    const TRect M = NonClientMargins();
    return ClampToInt(static_cast<long long>(Height()) - M.Top - M.Bottom);
}

void TCustomForm::SetClientWidth(int Value) {
    const TRect M = NonClientMargins();
    SetWidth(ClampToInt(static_cast<long long>(Value) + M.Left + M.Right));
}

void TCustomForm::SetClientHeight(int Value) {
    const TRect M = NonClientMargins();
    SetHeight(ClampToInt(static_cast<long long>(Value) + M.Top + M.Bottom));
}

void TCustomForm::UpdateWidgetGeometry() {
    if (FSyncingGeometry)
        return;
    // A form bigger than any screen shows at the windowing system's largest size, which it
    // then reports back as the form's.
    const QRect Client = detail::WidgetGeometry(Left(), Top(), ClientWidth(), ClientHeight(),
                                                detail::kMaxWindowExtent);
    if (FFormStyle == fsMDIChild) {
        if (!FChildFrame)
            return;
        FSyncingGeometry = true;
        FChildFrame->SetClientGeometry(Client);
        FSyncingGeometry = false;
        return;
    }
    FSyncingGeometry = true;
    Widget()->move(Client.topLeft());
    Widget()->resize(Client.size());
    FSyncingGeometry = false;
}

void TCustomForm::WindowGeometryChanged() {
    if (FSyncingGeometry || IsDestroying() || FWindowState == wsMinimized)
        return;
    QWidget* Window = WindowWidget();
    if (!Window || Window->isMinimized())
        return;
    const TRect M = NonClientMargins();
    const QSize Client = FChildFrame ? FChildFrame->ClientSize() : Widget()->size();
    FSyncingGeometry = true;
    SetBounds(Window->x(), Window->y(), Client.width() + M.Left + M.Right,
              Client.height() + M.Top + M.Bottom);
    FSyncingGeometry = false;
}

TRect TCustomForm::AlignControls(TRect Rect) {
    // The scroll bars that the controls' reach asks for take their share of the client area
    // before the aligned controls share the rest.
    if (ScrollBarsNeedUpdate()) {
        UpdateScrollBars();
        Rect = AdjustClientRect();
    }
    const TRect Rest = TWinControl::AlignControls(Rect);
    // The MDI client area takes what the aligned controls leave.
    if (FClientArea)
        FClientArea->SetBounds(Rest);
    return Rest;
}

void TCustomForm::CreateHandle() {
    if (FFormStyle == fsMDIChild && !FChildFrame)
        CreateMDIChildWindow();
    TWinControl::CreateHandle();
}

void TCustomForm::CreateMDIChildWindow() {
    const detail::FormHost* Host = detail::CurrentFormHost();
    TCustomForm* Main = Host ? Host->MainForm() : nullptr;
    if (!Main || Main->FormStyle() != fsMDIForm || !Main->FClientArea)
        throw std::runtime_error("Cannot create form. No MDI forms are currently active");
    FChildFrame = std::make_unique<detail::MDIChildFrame>(*this, *Main->FClientArea);
    FChildFrame->Window()->setWindowTitle(QString::fromStdString(Caption()));
    ApplyIcon();
    UpdateWidgetGeometry();
}

void TCustomForm::PlaceAsDefaultMDIChild() {
    const int Offset =
        FChildFrame->ParentArea().NextCascadeOffset(Height(), FChildFrame->CaptionHeight());
    SetBounds(Offset, Offset, Width(), Height());
}

void TCustomForm::SetVisible(bool Value) {
    if (IsLoading() || IsDestroying()) {
        TControl::SetVisible(Value); // only marks the form; the creation step shows it
        return;
    }
    if (!Value) {
        if (FFormStyle == fsMDIChild && FEverShown)
            return; // an MDI child, once shown, is never hidden
        TControl::SetVisible(false);
        if (QWidget* Window = WindowWidget())
            Window->hide();
        return;
    }
    TControl::SetVisible(true);
    HandleNeeded();
    if (FFormStyle == fsMDIChild) {
        if (!FEverShown && FPosition == poDefault)
            PlaceAsDefaultMDIChild();
        FChildFrame->Window()->show();
    } else {
        Widget()->show();
    }
    const bool FirstShow = !std::exchange(FEverShown, true);
    if (FirstShow || FWindowState != wsNormal)
        ApplyWindowState();
}

bool TCustomForm::Showing() const {
    const QWidget* Window = WindowWidget();
    return Visible() && Window && Window->isVisible();
}

void TCustomForm::Show() {
    SetVisible(true);
    if (FFormStyle == fsMDIChild) {
        FChildFrame->BringForward();
    } else {
        Widget()->raise();
        Widget()->activateWindow();
    }
}

void TCustomForm::Close() {
    if (FClosing)
        return;
    FClosing = true;
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } ResetClosing{FClosing};

    if (!CloseQuery())
        return;
    TCloseAction Action = caHide;
    if (FFormStyle == fsMDIChild)
        Action = (FBorderIcons & biMinimize) ? caMinimize : caNone;
    if (OnClose)
        OnClose(this, Action);
    if (Action == caNone)
        return;
    if (detail::FormHost* Host = detail::CurrentFormHost(); Host && Host->MainForm() == this)
        Host->MainFormClosed();
    else if (Action == caHide)
        Hide();
    else if (Action == caMinimize)
        SetWindowState(wsMinimized);
    else if (Action == caFree)
        Release();
}

bool TCustomForm::CloseQuery() {
    if (FClientArea) {
        const std::vector<TCustomForm*> Children = FClientArea->Children();
        for (TCustomForm* Child : Children)
            if (!Child->CloseQuery())
                return false;
    }
    bool CanClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, CanClose);
    return CanClose;
}

void TCustomForm::Release() {
    // Queued behind whatever is being handled now, so that the close that asked for it
    // completes with the form intact; dropped if the form goes first.
    QMetaObject::invokeMethod(
        Widget(),
        [this] {
            detail::Guarded([this] {
                if (FChildFrame)
                    FChildFrame->HandOverActivation();
                delete this;
            });
        },
        Qt::QueuedConnection);
}

bool TCustomForm::Active() const {
    return detail::FormActivation::FocusedForm() == this;
}

void TCustomForm::Activate() {
    if (IsDestroying())
        return;
    if (!FConstructed) {
        FActivatePending = true;
        return;
    }
    ++FActivations;
    if (OnActivate)
        OnActivate(this);
}

void TCustomForm::Deactivate() {
    if (IsDestroying())
        return;
    if (!FConstructed) {
        FActivatePending = false;
        return;
    }
    if (OnDeactivate)
        OnDeactivate(this);
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
    return FClientArea ? FClientArea->ActiveChild() : nullptr;
}

void TCustomForm::Next() {
    if (FClientArea)
        FClientArea->Next();
}

void TCustomForm::Previous() {
    if (FClientArea)
        FClientArea->Previous();
}

void TCustomForm::SetWindowState(TWindowState Value) {
    if (Value == FWindowState)
        return;
    FWindowState = Value;
    ApplyWindowState();
}

void TCustomForm::ApplyWindowState() {
    QWidget* Window = WindowWidget();
    if (!FEverShown || !Window)
        return;
    switch (FWindowState) {
    case wsNormal:
        if (Window->isMinimized() || Window->isMaximized())
            Window->showNormal();
        break;
    case wsMinimized:
        Window->showMinimized();
        break;
    case wsMaximized:
        Window->showMaximized();
        break;
    }
}

void TCustomForm::WindowStateChanged() {
    const QWidget* Window = WindowWidget();
    if (!Window || IsDestroying())
        return;
    FWindowState = Window->isMinimized()   ? wsMinimized
                   : Window->isMaximized() ? wsMaximized
                                           : wsNormal;
}

void TCustomForm::TextChanged() {
    if (QWidget* Window = WindowWidget())
        Window->setWindowTitle(QString::fromStdString(Caption()));
}

void TCustomForm::ApplyIcon() {
    QWidget* Window = WindowWidget();
    if (!Window)
        return;
    const detail::FormHost* Host = detail::CurrentFormHost();
    const TIcon* Shown = FIcon->Empty() && Host ? Host->DefaultIcon() : FIcon.get();
    Window->setWindowIcon(detail::ImageOf(Shown) ? detail::SharedIcon(*detail::ImageOf(Shown))
                                                 : QIcon());
}

} // namespace rizeriveva
