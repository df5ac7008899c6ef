#include <rizeriveva/qt/TaskBar.h>

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/hosting/Hosting.h>
#include <rizeriveva/qt/detail/ButtonLooks.h>
#include <rizeriveva/qt/detail/ButtonStyle.h>
#include <rizeriveva/qt/detail/ServedWindowKeys.h>
#include <rizeriveva/qt/detail/WindowForms.h>

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <vector>

namespace rizeriveva::qt {

static_assert(std::int64_t{RIZErivEva::MaxButtons} * TaskBar::MaximumButtonWidth <= QWIDGETSIZE_MAX,
              "the widths of all buttons add up to a widget's width");

namespace {

// Closed without being destroyed: the owner may show it again.
bool IsClosed(const QWidget& Window) {
    return Window.isHidden() && Window.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// The area's subwindows in the order they were added, watched: a slot of the program's that
// hears of one may destroy others.
std::vector<QPointer<QMdiSubWindow>> SubWindowsOf(const QMdiArea& Area) {
    const QList<QMdiSubWindow*> Listed = Area.subWindowList(QMdiArea::CreationOrder);
    return {Listed.begin(), Listed.end()};
}

bool Holds(const std::vector<QPointer<QWidget>>& Windows, const QWidget* Window) {
    return std::find(Windows.begin(), Windows.end(), Window) != Windows.end();
}

// Window is the one the user works in now: the application's active window, or the active
// subwindow of an area in it.
bool IsActiveNow(const QWidget& Window) {
    const QWidget* Active = QApplication::activeWindow();
    if (!Active)
        return false;
    if (const auto* Sub = qobject_cast<const QMdiSubWindow*>(&Window); Sub && Sub->mdiArea())
        return Sub->window() == Active && Sub->mdiArea()->activeSubWindow() == Sub;
    return &Window == Active;
}

} // namespace

// The bar's state: the component, the forms that stand for the registered windows, and what
// the bar follows of the areas it serves. The windows themselves are watched by their forms;
// this object watches the areas' viewports, and a closed subwindow of an area until it shows.
class TaskBar::Private final : public QObject {
public:
    explicit Private(TaskBar& Face);
    ~Private() override;

    void AttachArea(QMdiArea* Area);
    void DetachArea(QMdiArea* Area);
    // Registers Window; false when a slot of the program's destroyed the bar meanwhile.
    bool Add(QWidget* Window, const QIcon& Icon, const QString& Caption);
    void Remove(QWidget* Window);
    QWidget* WindowAt(int Index) const;
    int IndexOf(const QWidget* Window) const;
    QWidget* ActiveWindow() const { return FActive; }
    int Count() const { return FBar->ButtonCount(); }
    RIZErivEva& Bar() const { return *FBar; }
    // Gives the subwindows added to an attached area since its last look their buttons now,
    // rather than once the events now queued are handled.
    void CatchUp();
    // Gives the windows the bar serves, beyond the one that holds it, the buttons' keys and
    // the key home, as the buttons and their keys stand now.
    void PlaceKeys();
    bool ClassicLook() const { return FClassicLook; }
    // The class library's bar's own height, which the classic look keeps.
    int ClassicHeight() const { return FClassicHeight; }
    void SetClassicLook(bool Classic);
    // The style's picture for a window without an icon is the new style's.
    void StyleChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    using WindowForms = detail::WindowForms;

    TCustomForm* FormOf(const QWidget* Window) const { return FForms->FormOf(Window); }
    THZTaskButton* ButtonOf(const TCustomForm* Form) const;
    bool IsAttached(const QMdiArea* Area) const;
    // Emits through Emit; false when a slot destroyed the bar meanwhile.
    template <class Call> bool Announce(Call&& Emit);
    bool Refuse(QWidget* Window);
    // Window gets a button again only from addWindow, never from a look at its area.
    void LeaveOut(QWidget* Window);
    void Activated(TCustomForm* Form);
    bool NoteActive(QWidget* Window);
    // Hears when Area lets its active subwindow go, which no focus change tells of.
    void WatchActivation(QMdiArea* Area);
    void AreaLetGo(const QMdiArea* Area);
    // Presses the button of the window the user works in now, if it has one.
    void PressActiveNow();
    void FormEnded(const WindowForms::Registered& Gone);
    // Gives every subwindow of Area that the area lists its button, where it is not closed
    // (then it waits to be shown), refused, or taken away by the program.
    bool Reconcile(QMdiArea* Area);
    void ScanSoon();
    void SubWindowLeft(QObject* Child);
    void SubWindowShown(QMdiSubWindow* Sub);
    void FollowLooks(QWidget* Window, TWindowLookChange Change);
    void ShowIcon(TCustomForm* Form, const QIcon& Icon);
    // Names the button for style sheets and gives it the look the bar has now.
    void Dress(THZTaskButton* Button);
    void PaintStyled(const THZTaskButton& Button, QWidget& Widget, QPainter& Painter) const;
    void HandleEvent(QObject* Watched, QEvent* Event);
    std::vector<QWidget*> KeyWindows() const;
    void KeyPressed(int Index);
    void BringHome();

    TaskBar& FFace;
    // Declared in this order so that the buttons go before the forms they stand for.
    std::unique_ptr<WindowForms> FForms;
    std::unique_ptr<RIZErivEva> FBar;
    std::unique_ptr<detail::ServedWindowKeys> FKeys;
    std::vector<QPointer<QMdiArea>> FAreas;
    // Every area that holds a registered subwindow, or did: they tell of their activations.
    std::vector<QPointer<QMdiArea>> FWatchedAreas;
    // Subwindows of the areas that get a button only from addWindow: refused for want of room,
    // or taken away by removeWindow.
    std::vector<QPointer<QWidget>> FLeftOut;
    // The registered window that became active last; its form's end clears it, so that it
    // never outlives the window.
    QWidget* FActive = nullptr;
    bool FScanPending = false;
    bool FScanQueued = false;
    bool FEnding = false;
    bool FClassicLook = false;
    int FClassicHeight = 0;
    TPanelBevel FClassicBevel = bvNone;
    TColor FClassicColor = clNone;
};

TaskBar::Private::Private(TaskBar& Face)
    : FFace(Face), FForms(std::make_unique<WindowForms>(
                       [this](const WindowForms::Registered& Gone) { FormEnded(Gone); })),
      FBar(std::make_unique<RIZErivEva>(nullptr)),
      FKeys(std::make_unique<detail::ServedWindowKeys>([this](int Index) { KeyPressed(Index); },
                                                       [this] { BringHome(); })) {
    // From the 255th window on the bar warns on Qt's message handler: a modal box from the
    // bar's watch of an area would open in the middle of the program's own work.
    FBar->SetCrowdedWarning(false);
    FClassicHeight = FBar->Height();
    FClassicBevel = FBar->BevelOuter();
    FClassicColor = FBar->Color();
    SetClassicLook(false);
    PlaceControlInWidget(FBar.get(), &Face);
    // Its window holds the buttons' own keys: the other windows' keys follow where it stands.
    Face.installEventFilter(this);
}

TaskBar::Private::~Private() {
    // The bar is going: nobody hears of the windows it lets go.
    FEnding = true;
    FKeys.reset();
    FBar.reset();
    FForms.reset();
}

template <class Call> bool TaskBar::Private::Announce(Call&& Emit) {
    const QPointer<TaskBar> Face(&FFace);
    Emit();
    return !Face.isNull();
}

THZTaskButton* TaskBar::Private::ButtonOf(const TCustomForm* Form) const {
    for (int K = 0; K < FBar->ButtonCount(); ++K)
        if (FBar->Buttons(K)->Form() == Form)
            return FBar->Buttons(K);
    return nullptr;
}

QWidget* TaskBar::Private::WindowAt(int Index) const {
    if (Index < 0 || Index >= FBar->ButtonCount())
        return nullptr;
    const WindowForms::Registered* Found = FForms->Find(FBar->Buttons(Index)->Form());
    return Found ? Found->Window : nullptr;
}

int TaskBar::Private::IndexOf(const QWidget* Window) const {
    const TCustomForm* Form = Window ? FormOf(Window) : nullptr;
    for (int K = 0; Form && K < FBar->ButtonCount(); ++K)
        if (FBar->Buttons(K)->Form() == Form)
            return K;
    return -1;
}

bool TaskBar::Private::Add(QWidget* Window, const QIcon& Icon, const QString& Caption) {
    if (!Window) {
        qWarning("rizeriveva::qt::TaskBar::addWindow: no window given");
        return true;
    }
    if (FormOf(Window))
        return true;
    TCustomForm* Form =
        FForms->StandIn(Window, Caption.isEmpty(), Icon.isNull(),
                        [this, Window](TWindowLookChange Change) { FollowLooks(Window, Change); });
    if (!Form) {
        qWarning() << "rizeriveva::qt::TaskBar::addWindow: not a window nor an MDI subwindow:"
                   << Window;
        return true;
    }
    // The program's message handler hears the warning and may end the window, register or
    // remove others, or end the bar: the window is nobody's news until it has its button.
    const QPointer<QWidget> Watched(Window);
    if (Count() < RIZErivEva::MaxButtons && Count() >= RIZErivEva::FirstCrowdedButton - 1) {
        const QPointer<TaskBar> Face(&FFace);
        qWarning("rizeriveva::qt::TaskBar: too many windows to display taskbar button (%d of %d)",
                 Count() + 1, RIZErivEva::MaxButtons);
        if (!Face)
            return false;
        if (!Watched || FormOf(Window) != Form)
            return true;
    }
    if (Count() >= RIZErivEva::MaxButtons) {
        FForms->Withdraw(Form);
        return Refuse(Window);
    }
    std::erase(FLeftOut, Window);
    if (auto* Sub = qobject_cast<QMdiSubWindow*>(Window))
        WatchActivation(Sub->mdiArea());
    Form->OnActivate = [this, Form](TObject*) {
        RunAtQtEntry([&] { Activated(Form); });
    };
    FBar->AddButton(
        Form, Caption.isEmpty() ? detail::CaptionOf(*Window) : detail::LiteralCaption(Caption), -1);
    THZTaskButton* Button = ButtonOf(Form);
    if (!Button) {
        FForms->Withdraw(Form);
        return true;
    }
    PlaceKeys();
    Dress(Button);
    ShowIcon(Form, Icon.isNull() ? detail::IconOf(*Window) : Icon);
    Button->OnClick = [this, Window = QPointer<QWidget>(Window)](TObject*) {
        RunAtQtEntry([&] {
            if (Window)
                Q_EMIT FFace.windowRestored(Window);
        });
    };
    // A closed subwindow waiting to be shown was watched here until now.
    Window->removeEventFilter(this);
    FForms->Announced(Form);
    if (!Announce([&] { Q_EMIT FFace.windowAdded(Window); }))
        return false;
    if (!Announce([&] { Q_EMIT FFace.countChanged(Count()); }))
        return false;
    // A window active before it had its button was told of by no activation; its form becomes
    // the active one as any activation makes it, pressing the button. A slot may have taken
    // the button away again.
    if (!Watched || FormOf(Window) != Form)
        return true;
    const QPointer<TaskBar> Face(&FFace);
    TakeWindowActivation(Form);
    return !Face.isNull();
}

void TaskBar::Private::LeaveOut(QWidget* Window) {
    if (!Holds(FLeftOut, Window))
        FLeftOut.emplace_back(Window);
}

bool TaskBar::Private::Refuse(QWidget* Window) {
    LeaveOut(Window);
    // The program's message handler may end the window: a window gone is refused nothing.
    const QPointer<QWidget> Watched(Window);
    const QPointer<TaskBar> Face(&FFace);
    qWarning() << "rizeriveva::qt::TaskBar: too many windows to display taskbar button; no button"
                  " for"
               << Window;
    if (!Face)
        return false;
    return !Watched || Announce([&] { Q_EMIT FFace.windowRefused(Window); });
}

void TaskBar::Private::Remove(QWidget* Window) {
    if (!FormOf(Window))
        return;
    // A subwindow of an area stays without a button until the program gives it one again.
    const auto* Sub = qobject_cast<QMdiSubWindow*>(Window);
    if (Sub && Sub->mdiArea())
        LeaveOut(Window);
    // The form's end takes the button with it and tells who listens.
    delete FormOf(Window);
}

void TaskBar::Private::Activated(TCustomForm* Form) {
    FBar->PressButton(Form);
    if (const WindowForms::Registered* Found = FForms->Find(Form))
        NoteActive(Found->Window);
}

bool TaskBar::Private::NoteActive(QWidget* Window) {
    if (FActive == Window)
        return true;
    FActive = Window;
    return Announce([&] { Q_EMIT FFace.activeWindowChanged(Window); });
}

void TaskBar::Private::WatchActivation(QMdiArea* Area) {
    if (!Area)
        return;
    std::erase_if(FWatchedAreas, [](const QPointer<QMdiArea>& Known) { return Known.isNull(); });
    if (std::find(FWatchedAreas.begin(), FWatchedAreas.end(), Area) != FWatchedAreas.end())
        return;
    FWatchedAreas.emplace_back(Area);
    QObject::connect(Area, &QMdiArea::subWindowActivated, this, [this, Area](QMdiSubWindow* Now) {
        // A registered subwindow's form hears of its own activation.
        if (!Now || !FormOf(Now))
            RunAtQtEntry([&] { AreaLetGo(Area); });
    });
}

void TaskBar::Private::AreaLetGo(const QMdiArea* Area) {
    // The area activates a subwindow that is added or shown while another window has the
    // focus, and its button is pressed then; once the area lets it go again (its window
    // minimized, or another subwindow without a button active), the press goes back to the
    // window the user works in. Where that window has no button, the button of the window
    // active last stays pressed.
    const auto* Sub = qobject_cast<const QMdiSubWindow*>(FActive);
    if (!Sub || Sub->mdiArea() != Area || Sub->window()->isActiveWindow())
        return;
    PressActiveNow();
}

void TaskBar::Private::PressActiveNow() {
    for (int K = 0; K < FBar->ButtonCount(); ++K) {
        TCustomForm* Form = FBar->Buttons(K)->Form();
        const WindowForms::Registered* Found = FForms->Find(Form);
        if (Found && Found->Live && IsActiveNow(*Found->Live)) {
            TakeWindowActivation(Form);
            return;
        }
    }
}

void TaskBar::Private::FormEnded(const WindowForms::Registered& Gone) {
    if (FEnding)
        return;
    // The button went with the form, before the form's entry.
    RunAtQtEntry([this] { PlaceKeys(); });
    // A window that the program never heard of as added is never told of as removed.
    if (!Gone.Announced)
        return;
    // The window may be going as well: only its address is used then.
    auto* Sub = Gone.Live ? qobject_cast<QMdiSubWindow*>(Gone.Live.data()) : nullptr;
    if (Sub && IsAttached(Sub->mdiArea()) && IsClosed(*Sub))
        Sub->installEventFilter(this);
    const bool WasActive = FActive == Gone.Window;
    if (WasActive)
        FActive = nullptr;
    // The form ends inside its destructor, which nothing may leave.
    RunAtQtEntry([&] {
        if (!Announce([&] { Q_EMIT FFace.windowRemoved(Gone.Window); }))
            return;
        if (!Announce([&] { Q_EMIT FFace.countChanged(Count()); }))
            return;
        if (!WasActive || FActive)
            return;
        // The window the user works in now keeps the press, when it has a button: a subwindow
        // of another main window, say, whose area tells nobody that it is active again.
        const QPointer<TaskBar> Face(&FFace);
        PressActiveNow();
        if (Face && !FActive)
            Announce([&] { Q_EMIT FFace.activeWindowChanged(nullptr); });
    });
}

bool TaskBar::Private::IsAttached(const QMdiArea* Area) const {
    return Area && std::find(FAreas.begin(), FAreas.end(), Area) != FAreas.end();
}

void TaskBar::Private::AttachArea(QMdiArea* Area) {
    if (!Area)
        return;
    std::erase_if(FAreas, [](const QPointer<QMdiArea>& Known) { return Known.isNull(); });
    if (IsAttached(Area))
        return;
    FAreas.emplace_back(Area);
    // The area tells nobody of a new subwindow; it turns up as a child of the area's viewport.
    Area->viewport()->installEventFilter(this);
    Reconcile(Area);
}

void TaskBar::Private::DetachArea(QMdiArea* Area) {
    if (!IsAttached(Area))
        return;
    std::erase(FAreas, Area);
    Area->viewport()->removeEventFilter(this);
    const QPointer<TaskBar> Face(&FFace);
    for (const QPointer<QMdiSubWindow>& Sub : SubWindowsOf(*Area)) {
        if (!Sub)
            continue;
        Sub->removeEventFilter(this);
        std::erase(FLeftOut, Sub.data());
        delete FormOf(Sub);
        if (!Face)
            return;
    }
}

bool TaskBar::Private::Reconcile(QMdiArea* Area) {
    for (const QPointer<QMdiSubWindow>& Sub : SubWindowsOf(*Area)) {
        if (!Sub || FormOf(Sub) || Holds(FLeftOut, Sub))
            continue;
        if (IsClosed(*Sub)) {
            Sub->installEventFilter(this);
            continue;
        }
        if (!Add(Sub, {}, {}))
            return false;
    }
    return true;
}

void TaskBar::Private::CatchUp() {
    if (!FScanPending)
        return;
    FScanPending = false;
    std::erase_if(FAreas, [](const QPointer<QMdiArea>& Known) { return Known.isNull(); });
    std::erase_if(FLeftOut, [](const QPointer<QWidget>& Known) { return Known.isNull(); });
    const std::vector<QPointer<QMdiArea>> Areas = FAreas;
    for (const QPointer<QMdiArea>& Area : Areas)
        if (Area && !Reconcile(Area))
            return;
}

void TaskBar::Private::ScanSoon() {
    FScanPending = true;
    if (FScanQueued)
        return;
    FScanQueued = true;
    // The child is only being made now: the area lists it as its subwindow once addSubWindow
    // returns, which the events now queued follow. A question to the bar before then looks at
    // once (CatchUp).
    QTimer::singleShot(0, this, [this] {
        FScanQueued = false;
        RunAtQtEntry([this] { CatchUp(); });
    });
}

void TaskBar::Private::SubWindowLeft(QObject* Child) {
    // A child that is being destroyed is no widget any more; its form hears of its end itself.
    if (!Child->isWidgetType())
        return;
    auto* Window = static_cast<QWidget*>(Child);
    Window->removeEventFilter(this);
    std::erase(FLeftOut, Window);
    // Taken out of the area (QMdiArea::removeSubWindow): no subwindow of it any more.
    delete FormOf(Window);
}

void TaskBar::Private::SubWindowShown(QMdiSubWindow* Sub) {
    Sub->removeEventFilter(this);
    if (!FormOf(Sub) && !Holds(FLeftOut, Sub) && IsAttached(Sub->mdiArea()))
        Add(Sub, {}, {});
}

void TaskBar::Private::FollowLooks(QWidget* Window, TWindowLookChange Change) {
    TCustomForm* Form = FormOf(Window);
    const WindowForms::Registered* Found = FForms->Find(Form);
    if (!Found)
        return;
    if (Change == wlTitle && Found->FollowsTitle)
        FBar->SetButtonCaption(Form, detail::CaptionOf(*Window));
    if (Change == wlIcon && Found->FollowsIcon)
        ShowIcon(Form, detail::IconOf(*Window));
}

void TaskBar::Private::ShowIcon(TCustomForm* Form, const QIcon& Icon) {
    // Both looks keep their pictures, so that a change of look shows the window's icon at once.
    FForms->SetIcon(Form, Icon);
    const detail::ButtonGlyphs Glyphs(Icon);
    FBar->SetButtonGlyphs(Form, &Glyphs.Regular, &Glyphs.Hot);
}

void TaskBar::Private::StyleChanged() {
    for (int K = 0; K < FBar->ButtonCount(); ++K) {
        TCustomForm* Form = FBar->Buttons(K)->Form();
        const WindowForms::Registered* Found = FForms->Find(Form);
        if (Found && Found->Live && Found->FollowsIcon)
            ShowIcon(Form, detail::IconOf(*Found->Live));
    }
}

void TaskBar::Private::SetClassicLook(bool Classic) {
    FClassicLook = Classic;
    // A row of the host's tool buttons has no frame around it, and shows the host's
    // background between and beside them.
    FBar->SetBevelOuter(Classic ? FClassicBevel : bvNone);
    FBar->SetColor(Classic ? FClassicColor : clNone);
    for (int K = 0; K < FBar->ButtonCount(); ++K)
        Dress(FBar->Buttons(K));
}

void TaskBar::Private::Dress(THZTaskButton* Button) {
    SetControlWidgetName(Button, QStringLiteral("taskButton"));
    if (FClassicLook) {
        SetButtonPainter(Button, {});
        return;
    }
    // The painter goes with the button's widget, so the button outlives every call of it.
    SetButtonPainter(Button, [this, Button](QWidget& Widget, QPainter& Painter) {
        PaintStyled(*Button, Widget, Painter);
    });
}

void TaskBar::Private::PaintStyled(const THZTaskButton& Button, QWidget& Widget,
                                   QPainter& Painter) const {
    detail::ButtonStyleInput Input;
    Input.Enabled = Button.Enabled();
    Input.Flat = Button.Flat();
    Input.Down = Button.Down();
    Input.Pressed = Button.State() == bsDown;
    Input.Hovered = Button.MouseInControl();
    Input.WindowActive = Widget.isActiveWindow();
    const WindowForms::Registered* Found = FForms->Find(Button.Form());
    detail::PaintStyledButton(Widget, Painter, FFace, Input, Found ? Found->Icon : QIcon(),
                              Input.Hovered && Button.UseHotGlyph(),
                              QString::fromStdString(Button.Caption()));
}

bool TaskBar::Private::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &FFace) {
        if (Event->type() == QEvent::ParentChange || Event->type() == QEvent::Show)
            RunAtQtEntry([this] { PlaceKeys(); });
        return false;
    }
    // A viewport hears every paint and move of the mouse: those leave at once.
    switch (Event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::Show:
        RunAtQtEntry([&] { HandleEvent(Watched, Event); });
        break;
    default:
        break;
    }
    // The program's widgets get every event as before.
    return false;
}

void TaskBar::Private::HandleEvent(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Show) {
        // Only closed subwindows are watched for this.
        if (auto* Sub = qobject_cast<QMdiSubWindow*>(Watched))
            SubWindowShown(Sub);
        return;
    }
    if (!qobject_cast<QMdiArea*>(Watched->parent()))
        return;
    if (Event->type() == QEvent::ChildAdded)
        ScanSoon();
    else
        SubWindowLeft(static_cast<QChildEvent*>(Event)->child());
}

std::vector<QWidget*> TaskBar::Private::KeyWindows() const {
    std::vector<QWidget*> Windows;
    const QWidget* Own = FFace.window();
    for (int K = 0; K < FBar->ButtonCount(); ++K) {
        const WindowForms::Registered* Found = FForms->Find(FBar->Buttons(K)->Form());
        // A subwindow's keys are those of the window that holds its area.
        QWidget* Window = Found && Found->Live ? Found->Live->window() : nullptr;
        if (Window && Window != Own)
            Windows.push_back(Window);
    }
    std::sort(Windows.begin(), Windows.end());
    Windows.erase(std::unique(Windows.begin(), Windows.end()), Windows.end());
    return Windows;
}

void TaskBar::Private::PlaceKeys() {
    if (!FKeys)
        return;
    std::vector<QKeySequence> ButtonKeys;
    for (int K = 0; K < FBar->ButtonCount(); ++K) {
        const TShortCut Key = FBar->Buttons(K)->ShortCut();
        if (Key == scNone)
            break; // only the first buttons have keys
        ButtonKeys.push_back(KeySequenceOf(Key));
    }
    // Alt+0 leads back: the digits stay one scheme, and programs and window managers rarely
    // take Alt+0, as Alt+` switches windows on some desktops.
    const QKeySequence Home =
        FBar->ButtonKeys() ? QKeySequence(Qt::ALT | Qt::Key_0) : QKeySequence();
    FKeys->Place(KeyWindows(), Home, ButtonKeys);
}

void TaskBar::Private::KeyPressed(int Index) {
    RunAtQtEntry([&] {
        if (Index < FBar->ButtonCount())
            FBar->Buttons(Index)->KeyClick();
    });
}

void TaskBar::Private::BringHome() {
    QWidget* Holder = FFace.window();
    // A window hidden is closed or not shown yet: the program decides when it shows.
    if (!Holder->isVisible())
        return;
    if (Holder->isMinimized())
        Holder->setWindowState(Holder->windowState() & ~Qt::WindowMinimized);
    Holder->raise();
    Holder->activateWindow();
}

TaskBar::TaskBar(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(*this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("TaskBar"));
}

TaskBar::~TaskBar() = default;

void TaskBar::attachMdiArea(QMdiArea* area) {
    d->AttachArea(area);
}

void TaskBar::detachMdiArea(QMdiArea* area) {
    d->DetachArea(area);
}

void TaskBar::addWindow(QWidget* window, const QIcon& icon, const QString& caption) {
    d->Add(window, icon, caption);
}

void TaskBar::removeWindow(QWidget* window) {
    d->Remove(window);
}

int TaskBar::count() const {
    d->CatchUp();
    return d->Count();
}

QWidget* TaskBar::windowAt(int index) const {
    d->CatchUp();
    return d->WindowAt(index);
}

int TaskBar::indexOf(QWidget* window) const {
    d->CatchUp();
    return d->IndexOf(window);
}

QWidget* TaskBar::activeWindow() const {
    return d->ActiveWindow();
}

int TaskBar::buttonWidth() const {
    return d->Bar().ButtonWidth();
}

void TaskBar::setButtonWidth(int width) {
    const int Width = std::clamp(width, MinimumButtonWidth, MaximumButtonWidth);
    if (Width == buttonWidth())
        return;
    d->Bar().SetButtonWidth(Width);
    updateGeometry();
    Q_EMIT buttonWidthChanged(Width);
}

bool TaskBar::flatButtons() const {
    return d->Bar().FlatButtons();
}

void TaskBar::setFlatButtons(bool flat) {
    if (flat == flatButtons())
        return;
    d->Bar().SetFlatButtons(flat);
    Q_EMIT flatButtonsChanged(flat);
}

bool TaskBar::hotGlyphs() const {
    return d->Bar().UseHotGlyphs();
}

void TaskBar::setHotGlyphs(bool hot) {
    if (hot == hotGlyphs())
        return;
    d->Bar().SetUseHotGlyphs(hot);
    Q_EMIT hotGlyphsChanged(hot);
}

bool TaskBar::shortcutsEnabled() const {
    return d->Bar().ButtonKeys();
}

void TaskBar::setShortcutsEnabled(bool enabled) {
    if (enabled == shortcutsEnabled())
        return;
    d->Bar().SetButtonKeys(enabled);
    d->PlaceKeys();
    Q_EMIT shortcutsEnabledChanged(enabled);
}

bool TaskBar::classicLook() const {
    return d->ClassicLook();
}

void TaskBar::setClassicLook(bool classic) {
    if (classic == classicLook())
        return;
    d->SetClassicLook(classic);
    updateGeometry();
    Q_EMIT classicLookChanged(classic);
}

int TaskBar::barHeight() const {
    return d->ClassicLook() ? d->ClassicHeight() : detail::StyledBarHeight(*this);
}

QSize TaskBar::sizeHint() const {
    return {d->Count() * d->Bar().ButtonWidth(), barHeight()};
}

QSize TaskBar::minimumSizeHint() const {
    return {0, barHeight()};
}

void TaskBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange:
        RunAtQtEntry([this] { d->StyleChanged(); });
        [[fallthrough]];
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        updateGeometry();
        update();
        break;
    default:
        break;
    }
}

void TaskBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RunAtQtEntry([this] { d->Bar().SetBounds(0, 0, width(), height()); });
}

} // namespace rizeriveva::qt
