// Below the control class: it reaches a control only through the hooks that the class installed.

#include <rizeriveva/controls/detail/ControlAccessible.h>

#include <rizeriveva/controls/detail/WidgetRegistry.h>

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace rizeriveva::detail {

namespace {

const AccessibleHooks* InstalledHooks = nullptr;

// Installed with the first control, so there is one wherever a control is asked about.
const AccessibleHooks& Hooks() {
    return *InstalledHooks;
}

QHash<const TControl*, AccessibleMaker>& MakerTable() {
    // Never destroyed: controls may still go after the program's static objects.
    static auto* Table = new QHash<const TControl*, AccessibleMaker>;
    return *Table;
}

QHash<const TControl*, const TControl*>& LabelTable() {
    static auto* Table = new QHash<const TControl*, const TControl*>;
    return *Table;
}

QAccessible::Role QtRole(TAccessibleRole Role) {
    switch (Role) {
    case TAccessibleRole::Grouping:
        return QAccessible::Grouping;
    case TAccessibleRole::ToolBar:
        return QAccessible::ToolBar;
    case TAccessibleRole::Default:
        break;
    }
    return QAccessible::NoRole;
}

// Asked for every object whose interface Qt needs, for each class of it from the most derived
// up; the control nearest to a widget decides whether the widget is one of its own: its class
// through its maker, or else its role, which gives its own widget an interface that follows
// its hooks.
QAccessibleInterface* ControlInterfaceFactory(const QString&, QObject* Object) {
    if (!Object || !Object->isWidgetType())
        return nullptr;
    auto* Widget = static_cast<QWidget*>(Object);
    TControl* Control = ControlOf(Widget);
    if (!Control)
        return nullptr;
    if (const AccessibleMaker Make = MakerTable().value(Control))
        if (QAccessibleInterface* Made = Make(*Control, Widget))
            return Made;
    if (Widget == Hooks().Widget(*Control) && Hooks().Role(*Control) != TAccessibleRole::Default)
        return new ControlAccessible(Widget, QtRole(Hooks().Role(*Control)));
    return nullptr;
}

} // namespace

void InstallAccessibleFactory(const AccessibleHooks& Hooks) {
    if (InstalledHooks)
        return;
    InstalledHooks = &Hooks;
    // Qt asks the factory installed last first, so this one comes before Qt's own.
    QAccessible::installFactory(&ControlInterfaceFactory);
}

void SetAccessibleMaker(const TControl& Control, AccessibleMaker Make) {
    MakerTable().insert(&Control, Make);
}

QString MnemonicFree(const QString& Caption) {
    QString Text;
    for (qsizetype I = 0; I < Caption.size(); ++I) {
        if (Caption[I] == u'&' && I + 1 < Caption.size())
            ++I;
        Text += Caption[I];
    }
    return Text;
}

QString MnemonicFree(const String& Caption) {
    return MnemonicFree(QString::fromStdString(Caption));
}

QWidget* AccessibleWidgetOf(const TControl& Control) {
    QWidget* Widget = Hooks().Widget(Control);
    return Widget->focusProxy() ? Widget->focusProxy() : Widget;
}

QAccessibleInterface* AccessibleOf(const TControl* Control) {
    return Control ? QAccessible::queryAccessibleInterface(AccessibleWidgetOf(*Control)) : nullptr;
}

namespace {
AnnouncementObserver& Observer() {
    static AnnouncementObserver Current;
    return Current;
}

// Nobody listens, or the program is on its way out with half its widgets gone: an event would
// only make interfaces that nobody reads.
bool Listened() {
    return (QAccessible::isActive() || Observer()) && !QCoreApplication::closingDown();
}

void Send(QAccessibleEvent& Note) {
    if (Observer())
        Observer()(Note);
    QAccessible::updateAccessibility(&Note);
}
} // namespace

void SetAnnouncementObserver(AnnouncementObserver Value) {
    Observer() = std::move(Value);
}

void RenewAccessible(QWidget* Widget) {
    // Nothing asks for interfaces early unless assistive tools listen.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* Early = QAccessible::queryAccessibleInterface(Widget);
    if (Early && !dynamic_cast<ControlAccessible*>(Early))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Early));
}

void Announce(const TControl& Control, QAccessible::Event Event) {
    if (!Listened())
        return;
    QAccessibleEvent Note(AccessibleWidgetOf(Control), Event);
    Send(Note);
}

void AnnounceState(const TControl& Control, const QAccessible::State& Changed) {
    AnnounceState(*AccessibleWidgetOf(Control), Changed);
}

void AnnounceState(QWidget& Widget, const QAccessible::State& Changed) {
    if (!Listened())
        return;
    QAccessibleStateChangeEvent Note(&Widget, Changed);
    Send(Note);
}

void SetAccessibleLabel(const TControl* Target, const TControl* Label) {
    LabelTable().insert(Target, Label);
}

void ClearAccessibleLabel(const TControl* Target, const TControl* Label) {
    if (LabelTable().value(Target) == Label)
        LabelTable().remove(Target);
}

const TControl* AccessibleLabelOf(const TControl* Target) {
    return LabelTable().value(Target);
}

void ForgetAccessible(const TControl* Control) {
    MakerTable().remove(Control);
    QHash<const TControl*, const TControl*>& Table = LabelTable();
    Table.remove(Control);
    Table.removeIf([Control](const auto& Entry) { return Entry.value() == Control; });
}

ControlAccessible::ControlAccessible(QWidget* Widget, QAccessible::Role Role)
    : QAccessibleWidget(Widget, Role) {
}

TControl* ControlAccessible::Control() const {
    const QWidget* Widget = widget();
    return Widget ? ControlOf(Widget) : nullptr;
}

bool ControlAccessible::isValid() const {
    return QAccessibleWidget::isValid() && Control();
}

QAccessible::Role ControlAccessible::role() const {
    const TControl* Owner = Control();
    const TAccessibleRole Role = Owner ? Hooks().Role(*Owner) : TAccessibleRole::Default;
    return Role != TAccessibleRole::Default ? QtRole(Role) : OwnRole();
}

QString ControlAccessible::text(QAccessible::Text Type) const {
    if (Type != QAccessible::Name || !isValid())
        return QAccessibleWidget::text(Type);
    QString Name = QString::fromStdString(Hooks().Name(*Control()));
    if (Name.isEmpty())
        Name = OwnName();
    if (Name.isEmpty())
        if (QAccessibleInterface* Label = AccessibleOf(AccessibleLabelOf(Control())))
            Name = Label->text(QAccessible::Name);
    return Name;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ControlAccessible::relations(QAccessible::Relation Match) const {
    auto Relations = QAccessibleWidget::relations(Match);
    if ((Match & QAccessible::Label) && isValid())
        if (QAccessibleInterface* Label = AccessibleOf(AccessibleLabelOf(Control())))
            Relations.append({Label, QAccessible::Label});
    return Relations;
}

int ControlAccessible::childCount() const {
    if (!isValid())
        return 0;
    const int Count = Hooks().ChildCount(*Control());
    return Count < 0 ? QAccessibleWidget::childCount() : Count;
}

QAccessibleInterface* ControlAccessible::child(int Index) const {
    if (!isValid())
        return nullptr;
    const TControl* Owner = Control();
    const int Count = Hooks().ChildCount(*Owner);
    if (Count < 0)
        return QAccessibleWidget::child(Index);
    return Index >= 0 && Index < Count ? AccessibleOf(Hooks().Child(*Owner, Index)) : nullptr;
}

int ControlAccessible::indexOfChild(const QAccessibleInterface* Child) const {
    if (!isValid())
        return -1;
    if (Hooks().ChildCount(*Control()) < 0)
        return QAccessibleWidget::indexOfChild(Child);
    for (int K = 0; K < childCount(); ++K)
        if (child(K) == Child)
            return K;
    return -1;
}

} // namespace rizeriveva::detail
