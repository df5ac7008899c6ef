#include <rizeriveva/qt/TaskBar.h>

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/hosting/Hosting.h>
#include <rizeriveva/qt/detail/ActiveWindowFollower.h>
#include <rizeriveva/qt/detail/AreaWatch.h>
#include <rizeriveva/qt/detail/BarKeys.h>
#include <rizeriveva/qt/detail/BarLook.h>
#include <rizeriveva/qt/detail/ButtonLooks.h>
#include <rizeriveva/qt/detail/ButtonStyle.h>
#include <rizeriveva/qt/detail/WindowForms.h>

#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtDebug>

#include <algorithm>

namespace rizeriveva::qt {

static_assert(std::int64_t{RIZErivEva::MaxButtons} * TaskBar::MaximumButtonWidth <= QWIDGETSIZE_MAX,
              "the widths of all buttons add up to a widget's width");

// The bar's state: the component, the forms that stand for the registered windows, and the
// helpers that follow the areas, the activations, the look and the keys. The windows
// themselves are watched by their forms.
class TaskBar::Private final : private detail::SubWindowButtons {
public:
    explicit Private(TaskBar& Face);
    ~Private();

    // Registers Window; false when a slot of the program's destroyed the bar meanwhile.
    bool Add(QWidget* Window, const QIcon& Icon, const QString& Caption);
    void Remove(QWidget* Window);
    QWidget* WindowAt(int Index) const;
    int IndexOf(const QWidget* Window) const;
    QWidget* ActiveWindow() const { return FActivation->Active(); }
    int Count() const { return FBar->ButtonCount(); }
    RIZErivEva& Bar() const { return *FBar; }
    detail::AreaWatch& Areas() const { return *FAreas; }
    detail::BarLook& Look() const { return *FLook; }
    void PlaceKeys();

private:
    using WindowForms = detail::WindowForms;

    TCustomForm* FormOf(const QWidget* Window) const { return FForms->FormOf(Window); }
    THZTaskButton* ButtonOf(const TCustomForm* Form) const;
    // Emits through Emit; false when a slot destroyed the bar meanwhile.
    template <class Call> bool Announce(Call&& Emit);
    bool Refuse(QWidget* Window);
    void FormEnded(const WindowForms::Registered& Gone);
    void FollowLooks(QWidget* Window, TWindowLookChange Change);

    bool IsRegistered(const QWidget* Window) const override { return FormOf(Window) != nullptr; }
    bool GiveButton(QMdiSubWindow* Sub) override { return Add(Sub, {}, {}); }
    bool TakeButton(QWidget* Window) override;

    TaskBar& FFace;
    // Declared in this order so that the buttons go before the forms they stand for.
    std::unique_ptr<WindowForms> FForms;
    std::unique_ptr<RIZErivEva> FBar;
    // Each works on the bar and the forms above, and only while both are there.
    std::unique_ptr<detail::ActiveWindowFollower> FActivation;
    std::unique_ptr<detail::AreaWatch> FAreas;
    std::unique_ptr<detail::BarLook> FLook;
    std::unique_ptr<detail::BarKeys> FKeys;
    bool FEnding = false;
};

TaskBar::Private::Private(TaskBar& Face)
    : FFace(Face), FForms(std::make_unique<WindowForms>(
                       [this](const WindowForms::Registered& Gone) { FormEnded(Gone); })),
      FBar(std::make_unique<RIZErivEva>(nullptr)),
      FActivation(std::make_unique<detail::ActiveWindowFollower>(
          *FBar, *FForms,
          [this](QWidget* Window) {
              Announce([&] { Q_EMIT FFace.activeWindowChanged(Window); });
          })),
      FAreas(std::make_unique<detail::AreaWatch>(static_cast<detail::SubWindowButtons&>(*this))) {
    // From the 255th window on the bar warns on Qt's message handler: a modal box from the
    // bar's watch of an area would open in the middle of the program's own work.
    FBar->SetCrowdedWarning(false);
    FLook = std::make_unique<detail::BarLook>(*FBar, *FForms, Face);
    PlaceControlInWidget(FBar.get(), &Face);
    FKeys = std::make_unique<detail::BarKeys>(*FBar, *FForms, Face);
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
    FAreas->LetIn(Window);
    if (auto* Sub = qobject_cast<QMdiSubWindow*>(Window))
        FActivation->WatchActivation(Sub->mdiArea());
    Form->OnActivate = [this, Form](TObject*) {
        RunAtQtEntry([&] { FActivation->Activated(Form); });
    };
    FBar->AddButton(
        Form, Caption.isEmpty() ? detail::CaptionOf(*Window) : detail::LiteralCaption(Caption), -1);
    THZTaskButton* Button = ButtonOf(Form);
    if (!Button) {
        FForms->Withdraw(Form);
        return true;
    }
    PlaceKeys();
    FLook->Dress(Button);
    FLook->ShowIcon(Form, Icon.isNull() ? detail::IconOf(*Window) : Icon);
    Button->OnClick = [this, Window = QPointer<QWidget>(Window)](TObject*) {
        RunAtQtEntry([&] {
            if (Window)
                Q_EMIT FFace.windowRestored(Window);
        });
    };
    // A closed subwindow waiting to be shown was watched until now.
    FAreas->StopWaiting(Window);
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

bool TaskBar::Private::Refuse(QWidget* Window) {
    FAreas->LeaveOut(Window);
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
        FAreas->LeaveOut(Window);
    TakeButton(Window);
}

bool TaskBar::Private::TakeButton(QWidget* Window) {
    const QPointer<TaskBar> Face(&FFace);
    // The form's end takes the button with it and tells who listens.
    delete FormOf(Window);
    return !Face.isNull();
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
    if (auto* Sub = Gone.Live ? qobject_cast<QMdiSubWindow*>(Gone.Live.data()) : nullptr)
        FAreas->WaitIfClosed(Sub);
    const bool WasActive = FActivation->Forget(Gone.Window);
    // The form ends inside its destructor, which nothing may leave.
    RunAtQtEntry([&] {
        if (!Announce([&] { Q_EMIT FFace.windowRemoved(Gone.Window); }))
            return;
        if (!Announce([&] { Q_EMIT FFace.countChanged(Count()); }))
            return;
        if (WasActive)
            FActivation->ActiveLost();
    });
}

void TaskBar::Private::FollowLooks(QWidget* Window, TWindowLookChange Change) {
    TCustomForm* Form = FormOf(Window);
    const WindowForms::Registered* Found = FForms->Find(Form);
    if (!Found)
        return;
    if (Change == wlTitle && Found->FollowsTitle)
        FBar->SetButtonCaption(Form, detail::CaptionOf(*Window));
    if (Change == wlIcon && Found->FollowsIcon)
        FLook->ShowIcon(Form, detail::IconOf(*Window));
}

void TaskBar::Private::PlaceKeys() {
    // The keys go first when the bar goes.
    if (FKeys)
        FKeys->Place();
}

TaskBar::TaskBar(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(*this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("TaskBar"));
}

TaskBar::~TaskBar() = default;

void TaskBar::attachMdiArea(QMdiArea* area) {
    d->Areas().Attach(area);
}

void TaskBar::detachMdiArea(QMdiArea* area) {
    d->Areas().Detach(area);
}

void TaskBar::addWindow(QWidget* window, const QIcon& icon, const QString& caption) {
    d->Add(window, icon, caption);
}

void TaskBar::removeWindow(QWidget* window) {
    d->Remove(window);
}

int TaskBar::count() const {
    d->Areas().CatchUp();
    return d->Count();
}

QWidget* TaskBar::windowAt(int index) const {
    d->Areas().CatchUp();
    return d->WindowAt(index);
}

int TaskBar::indexOf(QWidget* window) const {
    d->Areas().CatchUp();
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
    return d->Look().Classic();
}

void TaskBar::setClassicLook(bool classic) {
    if (classic == classicLook())
        return;
    d->Look().SetClassic(classic);
    updateGeometry();
    Q_EMIT classicLookChanged(classic);
}

bool TaskBar::captionHints() const {
    return d->Bar().CaptionHints();
}

void TaskBar::setCaptionHints(bool on) {
    if (on == captionHints())
        return;
    RunAtQtEntry([this, on] { d->Bar().SetCaptionHints(on); });
    Q_EMIT captionHintsChanged(on);
}

int TaskBar::barHeight() const {
    return d->Look().Classic() ? d->Look().ClassicHeight() : detail::StyledBarHeight(*this);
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
        RunAtQtEntry([this] { d->Look().StyleChanged(); });
        [[fallthrough]];
    case QEvent::FontChange:
        RunAtQtEntry([this] { d->Look().MeasureCaptions(); });
        [[fallthrough]];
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
