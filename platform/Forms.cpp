#include "Forms.h"

#include "Application.h"
#include "detail/AppEvents.h"
#include "detail/EventBoundary.h"
#include "detail/FormSurface.h"
#include "detail/QtGeometry.h"
#include "detail/WidgetRegistry.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QStyle>
#include <QWidget>

#include <stdexcept>
#include <utility>

namespace {

// A sizeable window's frame as layouts measure it: Width and Height are the outer size, the
// client area is this much smaller whatever frame the windowing system actually draws.
constexpr TRect SizeableFrame{4, 23, 4, 4};

// The frame around a subwindow's client: its title bar and borders, and its layout's margins.
QMargins SubWindowFrame(const QMdiSubWindow* Window) {
    const QMargins Layout = Window->layout() ? Window->layout()->contentsMargins() : QMargins();
    return Window->contentsMargins() + Layout;
}

// As the windowing system does when the active MDI child goes: the child that was active before
// it takes over, before Qt would hand the focus along the focus chain to whatever comes next.
void ActivatePreviousSubWindow(QMdiSubWindow* Leaving) {
    QMdiArea* Area = Leaving->mdiArea();
    if (!Area || Area->activeSubWindow() != Leaving)
        return;
    const QList<QMdiSubWindow*> History = Area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto It = History.crbegin(); It != History.crend(); ++It)
        if (*It != Leaving && (*It)->isVisible()) {
            Area->setActiveSubWindow(*It);
            // Qt does not always move the focus along (it stays, say, in a control of the main
            // form that the user went to while the close was under way); the child that takes
            // over is the active form all the same.
            detail::AppEvents::MDIChildTookOver(detail::FormOf(*It));
            return;
        }
}

} // namespace

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<detail::FormSurface>()),
      FIcon(std::make_unique<TIcon>()) {
    detail::AppEvents::Install();
    TControl::SetVisible(false);
    FIcon->OnChange = [this](TObject*) {
        ApplyIcon();
    };
    Surface().OnScrolled = [this](Qt::Orientation Direction, int Position) {
        ScrollBarMoved(Direction == Qt::Horizontal, Position);
    };
    detail::AppEvents::WatchFormWindow(Widget(), this);
    SetBounds(0, 0, 320, 240);
    SetColorRoles(TColorRoles::Window);
    ApplyIcon();
}

TCustomForm::TCustomForm(TComponent* AOwner, const String& LayoutName)
    : TCustomForm(AOwner, LayoutResource(LayoutName)) {
}

// Delegating: the form is complete before the layout is read, so when reading fails its
// destructor runs and takes down whatever was built.
TCustomForm::TCustomForm(TComponent* AOwner, const TLayoutSource& Layout) : TCustomForm(AOwner) {
    // A form read from a layout is complete only after its derived constructor: its named
    // constructor (or CreateForm) runs the creation step, which raises a held-back OnActivate.
    FConstructed = false;
    ReadComponentLayout(*this, Layout);
}

TCustomForm::~TCustomForm() {
    Destroying();
    detail::ControlDestroyed(this);
    // Our children own widgets inside ours: they go before any Qt parent could delete them.
    DestroyControls();
    while (!FMDIChildren.empty())
        delete FMDIChildren.back();
    if (FMDIParent)
        std::erase(FMDIParent->FMDIChildren, this);
    if (FSubWindow) {
        detail::UnregisterWidget(FSubWindow);
        Widget()->setParent(nullptr); // the surface stays ours to delete
        delete FSubWindow;
    }
    // Qt deletes the client area with the surface; until then no event may lead back here.
    if (FMDIClient)
        detail::UnregisterWidget(FMDIClient);
}

QWidget* TCustomForm::WindowWidget() const {
    if (FFormStyle == fsMDIChild)
        return FSubWindow;
    return Widget();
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
    if (FSubWindow || !FMDIChildren.empty())
        throw std::logic_error("Cannot change the form style of a form that has a window");
    const TFormStyle Old = std::exchange(FFormStyle, Value);
    if (Old == fsMDIForm)
        RemoveMDIClient();
    if (Old == fsMDIChild) {
        // Its own window again, as before it was made a child.
        Widget()->setWindowFlags(Qt::Window);
        Widget()->hide();
        detail::AppEvents::WatchFormWindow(Widget(), this);
        UpdateWidgetGeometry();
    }
    if (Value == fsMDIChild) {
        // It will live in the main form's client area, not as a window of its own.
        detail::AppEvents::UnwatchFormWindow(Widget());
        Widget()->setWindowFlags(Qt::Widget);
        Widget()->hide();
    } else if (Value == fsMDIForm && !FMDIClient) {
        FMDIClient = new QMdiArea(Widget());
        FMDIClient->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        FMDIClient->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        FMDIClient->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        detail::RegisterWidget(FMDIClient, this);
        detail::AppEvents::WatchMDIClient(FMDIClient);
        FMDIClient->show();
        Realign();
    }
}

// An MDI parent without children may become another kind of form: its client area goes.
void TCustomForm::RemoveMDIClient() {
    QMdiArea* Client = std::exchange(FMDIClient, nullptr);
    detail::UnregisterWidget(Client);
    delete Client;
    FNextCascade = 0;
    Realign();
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
        if (!FSubWindow)
            return;
        // The frame that Qt draws around the client area is its own.
        const QMargins Frame = SubWindowFrame(FSubWindow);
        FSyncingGeometry = true;
        FSubWindow->setGeometry(Client.x(), Client.y(),
                                Client.width() + Frame.left() + Frame.right(),
                                Client.height() + Frame.top() + Frame.bottom());
        Widget()->resize(Client.size());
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
    // A subwindow lays its client out only after the filter has seen its resize: measure the
    // client from the frame.
    const QSize Client =
        FSubWindow ? FSubWindow->size().shrunkBy(SubWindowFrame(FSubWindow)) : Widget()->size();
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
    if (FMDIClient)
        FMDIClient->setGeometry(
            detail::WidgetGeometry(Rest.Left, Rest.Top, Rest.Width(), Rest.Height()));
    return Rest;
}

void TCustomForm::CreateHandle() {
    if (FFormStyle == fsMDIChild && !FSubWindow)
        CreateMDIChildWindow();
    TWinControl::CreateHandle();
}

void TCustomForm::CreateMDIChildWindow() {
    TCustomForm* Main = Application->MainForm();
    if (!Main || Main->FormStyle() != fsMDIForm || !Main->FMDIClient)
        throw std::runtime_error("Cannot create form. No MDI forms are currently active");
    FMDIParent = Main;
    Main->FMDIChildren.push_back(this);
    FSubWindow = new QMdiSubWindow;
    FSubWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    // Known as this form's before the client area can activate it.
    detail::RegisterWidget(FSubWindow, this);
    // In the client area before its contents show: a frame without a parent would become a
    // window of its own, and keep a window's painting state once it moved into the area
    // (what it uncovered as it shrank was never painted again).
    Main->FMDIClient->addSubWindow(FSubWindow);
    FSubWindow->hide();
    FSubWindow->setWidget(Widget());
    Widget()->show();
    detail::AppEvents::WatchFormWindow(FSubWindow, this);
    FSubWindow->setWindowTitle(QString::fromStdString(Caption()));
    ApplyIcon();
    UpdateWidgetGeometry();
}

void TCustomForm::PlaceAsDefaultMDIChild() {
    // Cascaded from the client area's top-left corner, one caption height further for each
    // new child, starting over when the next one would reach below the area.
    const int Step =
        FSubWindow->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, FSubWindow);
    const int Available = FMDIParent->FMDIClient->viewport()->height();
    int Index = FMDIParent->FNextCascade;
    if (Index > 0 && static_cast<long long>(Index) * Step + Height() > Available)
        Index = 0;
    FMDIParent->FNextCascade = Index + 1;
    SetBounds(Index * Step, Index * Step, Width(), Height());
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
        FSubWindow->show();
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
        FSubWindow->raise();
        FMDIParent->FMDIClient->setActiveSubWindow(FSubWindow);
        // Qt leaves the focus where it is when the child already was the current one, say in
        // a control of the main form; bringing the child forward activates it all the same.
        const QWidget* Focus = QApplication::focusWidget();
        if (Focus && Focus != FSubWindow && !FSubWindow->isAncestorOf(Focus)) {
            QWidget* Target = Widget()->focusWidget();
            (Target ? Target : FSubWindow)->setFocus(Qt::OtherFocusReason);
        }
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
    if (Application->MainForm() == this)
        Application->Terminate();
    else if (Action == caHide)
        Hide();
    else if (Action == caMinimize)
        SetWindowState(wsMinimized);
    else if (Action == caFree)
        Release();
}

bool TCustomForm::CloseQuery() {
    if (FFormStyle == fsMDIForm) {
        const std::vector<TCustomForm*> Children = FMDIChildren;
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
                if (FSubWindow)
                    ActivatePreviousSubWindow(FSubWindow);
                delete this;
            });
        },
        Qt::QueuedConnection);
}

bool TCustomForm::Active() const {
    return detail::AppEvents::FocusedForm() == this;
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
    if (!FMDIClient)
        return nullptr;
    return detail::FormOf(FMDIClient->currentSubWindow());
}

void TCustomForm::Next() {
    if (FMDIClient)
        FMDIClient->activateNextSubWindow();
}

void TCustomForm::Previous() {
    if (FMDIClient)
        FMDIClient->activatePreviousSubWindow();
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
    const TIcon* Shown = FIcon->Empty() && Application ? Application->Icon() : FIcon.get();
    Window->setWindowIcon(Shown && Shown->Image() ? QIcon(QPixmap::fromImage(*Shown->Image()))
                                                  : QIcon());
}
