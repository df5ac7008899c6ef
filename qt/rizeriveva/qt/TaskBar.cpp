#include <rizeriveva/qt/TaskBar.h>

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/ComponentWatch.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/qt/detail/ShownTitle.h>
#include <rizeriveva/qt/detail/WindowForms.h>

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <vector>

namespace rizeriveva::qt {

namespace {

// The side of a button's picture, as the class library's image lists give it.
constexpr int GlyphSide = 16;

// A button's pictures from Icon: its Normal pixmap is the regular one, its Active pixmap (Qt's
// picture under the mouse) the hot one; empty where the icon has none.
struct TGlyphs {
    explicit TGlyphs(const QIcon& Icon) {
        Take(Regular, Icon, QIcon::Normal);
        Take(Hot, Icon, QIcon::Active);
    }
    TBitmap Regular;
    TBitmap Hot;

private:
    static void Take(TBitmap& Bitmap, const QIcon& Icon, QIcon::Mode Mode) {
        const QPixmap Pixmap = Icon.pixmap(QSize(GlyphSide, GlyphSide), 1.0, Mode);
        if (Pixmap.isNull())
            return;
        rizeriveva::detail::SetImage(Bitmap, Pixmap.toImage());
        // A Qt picture carries its own transparency: no colour of it is keyed out.
        Bitmap.SetTransparentColor(clNone);
    }
};

String CaptionOf(const QWidget& Window) {
    return detail::ShownTitle(Window.windowTitle(), Window.isWindowModified()).toStdString();
}

bool IsActive(const QWidget& Window) {
    if (const auto* Sub = qobject_cast<const QMdiSubWindow*>(&Window))
        return Sub->mdiArea() && Sub->mdiArea()->activeSubWindow() == Sub;
    return Window.isActiveWindow();
}

} // namespace

// The bar's state: the component, the forms that stand for the registered windows, and what
// the bar follows of the windows and the areas it serves.
class TaskBar::Private final : public QObject {
public:
    explicit Private(TaskBar& Face);
    ~Private() override;

    void AttachArea(QMdiArea* Area);
    void Add(QWidget* Window, const QIcon& Icon, const QString& Caption);
    void Remove(QWidget* Window);
    QWidget* WindowAt(int Index) const;
    int Count() const { return FBar->ButtonCount(); }
    RIZErivEva& Bar() const { return *FBar; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    using WindowForms = detail::WindowForms;

    TCustomForm* FormOf(const QWidget* Window) const { return FForms->FormOf(Window); }
    THZTaskButton* ButtonOf(const TCustomForm* Form) const;
    void FormEnded(const WindowForms::Registered& Gone);
    void ScanArea(QMdiArea* Area);
    void FollowTitle(const QWidget& Window, TCustomForm* Form);
    void FollowIcon(const QWidget& Window, TCustomForm* Form);

    TaskBar& FFace;
    // Declared in this order so that the buttons go before the forms they stand for.
    std::unique_ptr<WindowForms> FForms;
    std::unique_ptr<RIZErivEva> FBar;
    std::vector<QPointer<QMdiArea>> FAreas;
};

TaskBar::Private::Private(TaskBar& Face)
    : FFace(Face), FForms(std::make_unique<WindowForms>(
                       [this](const WindowForms::Registered& Gone) { FormEnded(Gone); })),
      FBar(std::make_unique<RIZErivEva>(nullptr)) {
    rizeriveva::detail::ControlAccess::PlaceInWidget(FBar.get(), &Face);
}

TaskBar::Private::~Private() {
    FBar.reset();
    FForms.reset();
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

void TaskBar::Private::Add(QWidget* Window, const QIcon& Icon, const QString& Caption) {
    if (!Window) {
        qWarning("rizeriveva::qt::TaskBar::addWindow: no window given");
        return;
    }
    if (FormOf(Window))
        return;
    TCustomForm* Form = FForms->StandIn(Window, Caption.isEmpty(), Icon.isNull());
    if (!Form) {
        qWarning() << "rizeriveva::qt::TaskBar::addWindow: not a window nor an MDI subwindow:"
                   << Window;
        return;
    }
    Form->OnActivate = [this, Form](TObject*) {
        FBar->PressButton(Form);
    };

    // From the 255th window on, adding shows a warning, whose message loop may end the window.
    const TComponentWatch Watch(Form);
    FBar->AddButton(Form, Caption.isEmpty() ? CaptionOf(*Window) : Caption.toStdString(), -1);
    if (Watch.Gone())
        return;
    THZTaskButton* Button = ButtonOf(Form);
    if (!Button) {
        // No room for it: the window was never the bar's.
        FForms->Withdraw(Form);
        return;
    }
    const TGlyphs Glyphs(Icon.isNull() ? Window->windowIcon() : Icon);
    Button->SetGlyphs(&Glyphs.Regular, &Glyphs.Hot);
    Button->OnClick = [this, Window = QPointer<QWidget>(Window)](TObject*) {
        if (Window)
            emit FFace.windowRestored(Window);
    };
    Window->installEventFilter(this);
    if (IsActive(*Window))
        FBar->PressButton(Form);
    emit FFace.windowAdded(Window);
}

void TaskBar::Private::Remove(QWidget* Window) {
    // The form's end takes the button with it and tells who listens.
    delete FormOf(Window);
}

void TaskBar::Private::FormEnded(const WindowForms::Registered& Gone) {
    // The window may be going as well: only its address is used then.
    if (Gone.Live)
        Gone.Window->removeEventFilter(this);
    emit FFace.windowRemoved(Gone.Window);
}

void TaskBar::Private::AttachArea(QMdiArea* Area) {
    if (!Area)
        return;
    std::erase_if(FAreas, [](const QPointer<QMdiArea>& Known) { return Known.isNull(); });
    for (const QPointer<QMdiArea>& Known : FAreas)
        if (Known == Area)
            return;
    FAreas.emplace_back(Area);
    // The area tells nobody of a new subwindow; it turns up as a child of the area's viewport.
    Area->viewport()->installEventFilter(this);
    ScanArea(Area);
}

void TaskBar::Private::ScanArea(QMdiArea* Area) {
    for (QMdiSubWindow* Sub : Area->subWindowList(QMdiArea::CreationOrder))
        if (!FormOf(Sub))
            Add(Sub, {}, {});
}

void TaskBar::Private::FollowTitle(const QWidget& Window, TCustomForm* Form) {
    const WindowForms::Registered* Found = FForms->Find(Form);
    if (Found && Found->FollowsTitle)
        FBar->SetButtonCaption(Form, CaptionOf(Window));
}

void TaskBar::Private::FollowIcon(const QWidget& Window, TCustomForm* Form) {
    const WindowForms::Registered* Found = FForms->Find(Form);
    if (!Found || !Found->FollowsIcon)
        return;
    const TGlyphs Glyphs(Window.windowIcon());
    FBar->SetButtonGlyphs(Form, &Glyphs.Regular, &Glyphs.Hot);
}

bool TaskBar::Private::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::ChildAdded:
        // The child is only being made now: the area knows it as its subwindow once the
        // events now queued have been handled.
        if (auto* Area = qobject_cast<QMdiArea*>(Watched->parent()))
            QTimer::singleShot(0, this, [this, Area = QPointer<QMdiArea>(Area)] {
                if (Area)
                    ScanArea(Area);
            });
        break;
    case QEvent::WindowTitleChange:
    case QEvent::ModifiedChange:
    case QEvent::WindowIconChange:
        // Only the registered windows are watched.
        if (TCustomForm* Form = FormOf(static_cast<QWidget*>(Watched))) {
            const QWidget& Window = *static_cast<QWidget*>(Watched);
            if (Event->type() == QEvent::WindowIconChange)
                FollowIcon(Window, Form);
            else
                FollowTitle(Window, Form);
        }
        break;
    default:
        break;
    }
    return false;
}

TaskBar::TaskBar(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(*this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("TaskBar"));
}

TaskBar::~TaskBar() = default;

void TaskBar::attachMdiArea(QMdiArea* area) {
    d->AttachArea(area);
}

void TaskBar::addWindow(QWidget* window, const QIcon& icon, const QString& caption) {
    d->Add(window, icon, caption);
}

void TaskBar::removeWindow(QWidget* window) {
    d->Remove(window);
}

int TaskBar::count() const {
    return d->Count();
}

QWidget* TaskBar::windowAt(int index) const {
    return d->WindowAt(index);
}

int TaskBar::buttonWidth() const {
    return d->Bar().ButtonWidth();
}

void TaskBar::setButtonWidth(int width) {
    d->Bar().SetButtonWidth(std::clamp(width, MinimumButtonWidth, MaximumButtonWidth));
    updateGeometry();
}

bool TaskBar::flatButtons() const {
    return d->Bar().FlatButtons();
}

void TaskBar::setFlatButtons(bool flat) {
    d->Bar().SetFlatButtons(flat);
}

bool TaskBar::hotGlyphs() const {
    return d->Bar().UseHotGlyphs();
}

void TaskBar::setHotGlyphs(bool hot) {
    d->Bar().SetUseHotGlyphs(hot);
}

bool TaskBar::shortcutsEnabled() const {
    return d->Bar().ButtonKeys();
}

void TaskBar::setShortcutsEnabled(bool enabled) {
    d->Bar().SetButtonKeys(enabled);
}

QSize TaskBar::sizeHint() const {
    return {d->Count() * d->Bar().ButtonWidth(), d->Bar().Height()};
}

QSize TaskBar::minimumSizeHint() const {
    return {0, d->Bar().Height()};
}

void TaskBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d->Bar().SetBounds(0, 0, width(), height());
}

} // namespace rizeriveva::qt
