#include <rizeriveva/controls/detail/ControlAccessible.h>

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/WidgetRegistry.h>

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace rizeriveva::detail {

namespace {

// Asked for every object whose interface Qt needs, for each class of it from the most derived
// up; the control nearest to a widget decides whether the widget is one of its own.
QAccessibleInterface* ControlInterfaceFactory(const QString&, QObject* Object) {
    if (!Object || !Object->isWidgetType())
        return nullptr;
    auto* Widget = static_cast<QWidget*>(Object);
    TControl* Control = ControlOf(Widget);
    return Control ? Control->CreateAccessible(Widget) : nullptr;
}

QHash<const TControl*, const TControl*>& LabelTable() {
    // Never destroyed: controls may still go after the program's static objects.
    static auto* Table = new QHash<const TControl*, const TControl*>;
    return *Table;
}

} // namespace

void InstallAccessibleFactory() {
    static bool Installed = false;
    if (Installed)
        return;
    Installed = true;
    // Qt asks the factory installed last first, so this one comes before Qt's own.
    QAccessible::installFactory(&ControlInterfaceFactory);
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
    QWidget* Widget = WidgetOf(&Control);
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
    if (!Listened())
        return;
    QAccessibleStateChangeEvent Note(AccessibleWidgetOf(Control), Changed);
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

void ForgetAccessibleLabels(const TControl* Control) {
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

QString ControlAccessible::text(QAccessible::Text Type) const {
    if (Type != QAccessible::Name || !isValid())
        return QAccessibleWidget::text(Type);
    QString Name = OwnName();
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

QString CaptionedAccessible::OwnName() const {
    const TControl* Owner = Control();
    return Owner ? QString::fromStdString(Owner->Caption()).trimmed() : QString();
}

} // namespace rizeriveva::detail
