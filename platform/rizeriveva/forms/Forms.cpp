#include <rizeriveva/forms/Forms.h>

#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/forms/detail/ForeignWindow.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/forms/detail/FormAccessible.h>
#include <rizeriveva/forms/detail/FormActivation.h>
#include <rizeriveva/forms/detail/FormHost.h>
#include <rizeriveva/forms/detail/FormSurface.h>
#include <rizeriveva/forms/detail/MDIChildFrame.h>
#include <rizeriveva/forms/detail/MDIClientArea.h>
#include <rizeriveva/forms/detail/TopLevelWindow.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/graphics/detail/ThemeIcon.h>

#include <QIcon>
#include <QMdiArea>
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

// The client area of the program's main form, which MDI children go into.
detail::MDIClientArea& MainClientArea() {
    const detail::FormHost* Host = detail::CurrentFormHost();
    const TCustomForm* Main = Host ? Host->MainForm() : nullptr;
    detail::MDIClientArea* Area = Main ? detail::FormAccess::ClientArea(Main) : nullptr;
    if (!Area)
        throw std::runtime_error("Cannot create form. No MDI forms are currently active");
    return *Area;
}

} // namespace

class TCustomForm::WindowClient final : public detail::FormWindowClient {
public:
    explicit WindowClient(TCustomForm& Form) : FForm(Form) {}

    void CloseRequested() override { FForm.Close(); }
    void StateChanged() override { FForm.WindowStateChanged(); }
    void GeometryChanged() override { FForm.WindowGeometryChanged(); }
    void Activated() override { FForm.Activate(); }
    void Deactivated() override { FForm.Deactivate(); }
    void ActivationAnswered(bool Granted) override { FForm.ActivationAnswered(Granted); }
    void WindowEnded() override { FForm.WindowEnded(); }

private:
    TCustomForm& FForm;
};

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<detail::FormSurface>()),
      FIcon(std::make_unique<TIcon>()), FWindowClient(std::make_unique<WindowClient>(*this)),
      FWindow(MakeWindow(fsNormal)) {
    detail::SetAccessibleMaker(*this, detail::MakeFormAccessible);
    // The surface came before the form could describe it.
    detail::RenewAccessible(Widget());
    detail::FormActivation::Install();
    detail::FormActivation::FormMade(this, FWindowClient.get());
    TControl::SetVisible(false);
    FIcon->OnChange = [this](TObject*) {
        ApplyIcon();
    };
    Surface().OnScrolled = [this](Qt::Orientation Direction, int Position) {
        ScrollBarMoved(Direction == Qt::Horizontal, Position);
    };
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
    FWindow->Withdraw();
    // Our children own widgets inside ours: they go before any Qt parent could delete them.
    DestroyControls();
    // An MDI parent's children show in its client area, which goes with it: they go first,
    // whoever owns them.
    if (const detail::MDIClientArea* Area = FWindow->ClientArea())
        while (!Area->Children().empty())
            delete Area->Children().back();
    // Inside its frame, so that it does not leave the main window first.
    if (FWindow->FramesSurface())
        DestroyWidget();
    FWindow.reset();
}

std::unique_ptr<detail::FormWindow> TCustomForm::MakeWindow(TFormStyle Style) {
    switch (Style) {
    case fsMDIChild:
        return std::make_unique<detail::MDIChildFrame>(*this, Widget(), *FWindowClient,
                                                       MainClientArea);
    case fsMDIForm:
        return std::make_unique<detail::MDIParentWindow>(*this, Widget(), *FWindowClient);
    case fsNormal:
        break;
    }
    return std::make_unique<detail::TopLevelWindow>(*this, Widget(), *FWindowClient);
}

std::vector<TCustomForm*> TCustomForm::MDIChildList() const {
    std::vector<TCustomForm*> Children;
    if (const detail::MDIClientArea* Area = FWindow->ClientArea())
        for (TControl* Child : Area->Children())
            Children.push_back(static_cast<TCustomForm*>(Child));
    return Children;
}

int TCustomForm::MDIChildCount() const {
    const detail::MDIClientArea* Area = FWindow->ClientArea();
    return Area ? static_cast<int>(Area->Children().size()) : 0;
}

TCustomForm* TCustomForm::MDIChildren(int Index) const {
    const detail::MDIClientArea* Area = FWindow->ClientArea();
    if (!Area)
        throw std::out_of_range("The form has no MDI children");
    return static_cast<TCustomForm*>(Area->Children().at(Index));
}

void TCustomForm::AfterConstruction() {
    if (!CallHandler(OnCreate, this))
        return;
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
    if (FWindow->InUse())
        throw std::logic_error("Cannot change the form style of a form that has a window");
    FFormStyle = Value;
    // The old role lets go of the surface before the new one takes it.
    FWindow.reset();
    FWindow = MakeWindow(Value);
    Realign();
    UpdateWidgetGeometry();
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
    FSyncingGeometry = true;
    FWindow->SetClientGeometry(Client);
    FSyncingGeometry = false;
}

void TCustomForm::WindowGeometryChanged() {
    if (FSyncingGeometry || IsDestroying() || FWindowState == wsMinimized)
        return;
    const QWidget* Window = FWindow->Window();
    if (!Window || Window->isMinimized())
        return;
    const TRect M = NonClientMargins();
    const QSize Client = FWindow->ClientSize();
    FSyncingGeometry = true;
    TComponentWatch Self(this); // the new size reaches OnResize
    SetBounds(Window->x(), Window->y(), Client.width() + M.Left + M.Right,
              Client.height() + M.Top + M.Bottom);
    if (!Self.Gone())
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
    // An MDI client area takes what the aligned controls leave.
    FWindow->PlaceClientArea(Rest);
    return Rest;
}

void TCustomForm::CreateHandle() {
    if (FWindow->Realize()) {
        TextChanged();
        ApplyIcon();
        UpdateWidgetGeometry();
    }
    TWinControl::CreateHandle();
}

void TCustomForm::SetVisible(bool Value) {
    if (IsLoading() || IsDestroying()) {
        TControl::SetVisible(Value); // only marks the form; the creation step shows it
        return;
    }
    if (!Value) {
        if (!FWindow->CanHide())
            return;
        TControl::SetVisible(false);
        FWindow->Hide();
        return;
    }
    TControl::SetVisible(true);
    HandleNeeded();
    if (!FEverShown && FPosition == poDefault)
        if (const std::optional<QPoint> Place = FWindow->DefaultPosition(Height()))
            SetBounds(Place->x(), Place->y(), Width(), Height());
    FWindow->Show();
    const bool FirstShow = !std::exchange(FEverShown, true);
    if (FirstShow || FWindowState != wsNormal)
        ApplyWindowState();
}

bool TCustomForm::Showing() const {
    const QWidget* Window = FWindow->Window();
    return Visible() && Window && Window->isVisible();
}

void TCustomForm::Show() {
    SetVisible(true);
    FActivationAnswer = aaPending;
    FWindow->BringToFront();
}

void TCustomForm::AwaitActivationAnswer(TComponent* Listener, TActivationAnswerEvent Answered) {
    if (!Answered)
        return;
    if (FActivationAnswer != aaPending) {
        Answered(this, FActivationAnswer);
        return;
    }
    FActivationListeners.push_back(
        {Listener ? std::make_unique<TComponentWatch>(Listener) : nullptr, Answered});
}

void TCustomForm::ActivationAnswered(bool Granted) {
    const TActivationAnswer Answer = Granted ? aaGranted : aaRefused;
    FActivationAnswer = Answer;
    // A listener may end the form, or another listener, or ask anew: those who waited hear
    // the answer they waited for, and whoever asks anew waits for the next.
    const std::vector<TActivationListener> Waiting = std::exchange(FActivationListeners, {});
    const TComponentWatch Self(this);
    for (const TActivationListener& Waiter : Waiting) {
        if (Self.Gone())
            return;
        if (!Waiter.Listener || !Waiter.Listener->Gone())
            Waiter.Answered(this, Answer);
    }
}

void TCustomForm::WindowEnded() {
    delete this;
}

void TCustomForm::Close() {
    if (FClosing)
        return;
    FClosing = true;
    // Any of the calls out below may destroy the form: from then on nothing of it is touched.
    TComponentWatch Self(this);
    struct Reset {
        bool& Flag;
        const TComponentWatch& Self;
        ~Reset() {
            if (!Self.Gone())
                Flag = false;
        }
    } ResetClosing{FClosing, Self};

    if (!CloseQuery() || Self.Gone())
        return;
    TCloseAction Action = FWindow->DefaultCloseAction(FBorderIcons);
    if (!CallHandler(OnClose, this, Action))
        return;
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
    // A child's handler may destroy other children, or this form: each is watched.
    std::vector<std::unique_ptr<TComponentWatch>> Children;
    for (TCustomForm* Child : MDIChildList())
        Children.push_back(std::make_unique<TComponentWatch>(Child));
    TComponentWatch Self(this);
    for (const std::unique_ptr<TComponentWatch>& Child : Children) {
        if (Child->Gone())
            continue;
        if (!static_cast<TCustomForm*>(Child->Watched())->CloseQuery())
            return false;
        if (Self.Gone())
            return false;
    }
    bool CanClose = true;
    CallHandler(OnCloseQuery, this, CanClose);
    return CanClose;
}

void TCustomForm::Release() {
    // Queued behind whatever is being handled now, so that the close that asked for it
    // completes with the form intact; dropped if the form goes first.
    QMetaObject::invokeMethod(
        Widget(),
        [this] {
            detail::Guarded([this] {
                FWindow->HandOverActivation();
                delete this;
            });
        },
        Qt::QueuedConnection);
}

bool TCustomForm::Active() const {
    return detail::FormActivation::FocusedForm() == static_cast<const TControl*>(this);
}

void TCustomForm::Activate() {
    if (IsDestroying())
        return;
    if (!FConstructed) {
        FActivatePending = true;
        return;
    }
    ++FActivations;
    CallHandler(OnActivate, this);
}

void TCustomForm::Deactivate() {
    if (IsDestroying())
        return;
    if (!FConstructed) {
        FActivatePending = false;
        return;
    }
    CallHandler(OnDeactivate, this);
}

TCustomForm* TCustomForm::ActiveMDIChild() const {
    const detail::MDIClientArea* Area = FWindow->ClientArea();
    return Area ? static_cast<TCustomForm*>(Area->ActiveChild()) : nullptr;
}

void TCustomForm::Next() {
    if (detail::MDIClientArea* Area = FWindow->ClientArea())
        Area->Next();
}

void TCustomForm::Previous() {
    if (detail::MDIClientArea* Area = FWindow->ClientArea())
        Area->Previous();
}

void TCustomForm::SetWindowState(TWindowState Value) {
    if (Value == FWindowState)
        return;
    FWindowState = Value;
    ApplyWindowState();
}

void TCustomForm::ApplyWindowState() {
    if (FEverShown)
        FWindow->ApplyState(FWindowState);
}

void TCustomForm::WindowStateChanged() {
    if (!FWindow->Window() || IsDestroying())
        return;
    FWindowState = FWindow->State();
}

void TCustomForm::TextChanged() {
    FWindow->SetTitle(QString::fromStdString(Caption()));
}

void TCustomForm::ApplyIcon() {
    // The program's icon goes to the window system at every theme size; a form's own icon is
    // a picture of one size, shown as it is.
    const detail::FormHost* Host = detail::CurrentFormHost();
    if (FIcon->Empty()) {
        const QImage* Image = Host ? detail::ImageOf(Host->DefaultIcon()) : nullptr;
        FWindow->SetIcon(Image ? detail::ThemeIcon(*Image) : QIcon());
        return;
    }
    const QImage* Image = detail::ImageOf(FIcon.get());
    FWindow->SetIcon(Image ? detail::SharedIcon(*Image) : QIcon());
}

QWidget* detail::FormAccess::Window(const TCustomForm* Form) {
    return Form ? Form->FWindow->Window() : nullptr;
}

QMdiArea* detail::FormAccess::MDIClient(const TCustomForm* Form) {
    const MDIClientArea* Area = ClientArea(Form);
    return Area ? Area->Area() : nullptr;
}

detail::MDIClientArea* detail::FormAccess::ClientArea(const TCustomForm* Form) {
    return Form ? Form->FWindow->ClientArea() : nullptr;
}

bool detail::FormAccess::StandFor(TCustomForm* Form, QWidget* Window,
                                  TWindowLookEvent LooksChanged) {
    if (!Form || !Window || !ForeignWindow::CanStandFor(*Window) || Form->FWindow->InUse())
        return false;
    // The old role lets go of the surface before the new one takes it.
    Form->FWindow.reset();
    Form->FWindow = std::make_unique<ForeignWindow>(*Form, Form->Widget(), *Form->FWindowClient,
                                                    *Window, std::move(LooksChanged));
    // The window's owner has shown it, or will: the form's state is the window's from now on.
    Form->FEverShown = true;
    Form->TControl::SetVisible(Window->isVisible());
    Form->FWindowState = Form->FWindow->State();
    return true;
}

bool detail::FormAccess::TakeWindowActivation(TCustomForm* Form) {
    auto* Foreign = Form ? dynamic_cast<ForeignWindow*>(Form->FWindow.get()) : nullptr;
    return Foreign && Foreign->TakeActivation();
}

} // namespace rizeriveva
