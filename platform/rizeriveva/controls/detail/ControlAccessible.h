#pragma once

// How assistive tools see the controls that the layer describes itself, and which label names
// which control. Below the control class: a control is an address here, and what the bridge
// asks of it (its widget, its accessibility hooks) the class answers through AccessibleHooks,
// which it installs with the factory. Layer-internal.

#include <rizeriveva/controls/AccessibleRole.h>
#include <rizeriveva/core/Classes.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <functional>

class QWidget;

namespace rizeriveva {

class TControl;

namespace detail {

// What the bridge asks of a control: its widget and the answers of TControl's accessibility
// hooks, which only the control class may call.
class AccessibleHooks {
public:
    virtual QWidget* Widget(const TControl& Control) const = 0;
    virtual TAccessibleRole Role(const TControl& Control) const = 0;
    virtual String Name(const TControl& Control) const = 0;
    // -1: the children of the control's widget, as Qt finds them.
    virtual int ChildCount(const TControl& Control) const = 0;
    virtual TControl* Child(const TControl& Control, int Index) const = 0;

protected:
    ~AccessibleHooks() = default;
};

// Makes Qt ask the controls for the interfaces of their widgets, Hooks answering for them; the
// first call installs, later ones do nothing.
void InstallAccessibleFactory(const AccessibleHooks& Hooks);

// What a class of control gives Target, its own widget or one inside it; null leaves Target
// to Qt, or to the interface that the control's own role asks for.
using AccessibleMaker = QAccessibleInterface* (*)(TControl& Control, QWidget* Target);
// Control's widgets get their interfaces from Make: each class that describes its controls
// sets its maker as its constructor begins, after (and instead of) its base class's.
void SetAccessibleMaker(const TControl& Control, AccessibleMaker Make);
// Drops Control from the bridge's tables: its maker, and the labels it gives or has.
void ForgetAccessible(const TControl* Control);

// The caption as read aloud: an ampersand marks the next character, two stand for one.
QString MnemonicFree(const QString& Caption);
QString MnemonicFree(const String& Caption);

// The widget that stands for Control before assistive tools: the one that takes its focus.
QWidget* AccessibleWidgetOf(const TControl& Control);
QAccessibleInterface* AccessibleOf(const TControl* Control);

// Drops an interface that Qt made for Widget before its control could answer (while the
// control's constructor ran), so that the next question gets the control's own.
void RenewAccessible(QWidget* Widget);

// Tells assistive tools, if any listen, of Event on Control's widget.
void Announce(const TControl& Control, QAccessible::Event Event);
void AnnounceState(const TControl& Control, const QAccessible::State& Changed);
// The same of a widget that stands for no control of its own, such as a form's frame.
void AnnounceState(QWidget& Widget, const QAccessible::State& Changed);

// Sees every event the layer announces, before Qt does, and makes the layer announce them
// although no platform tool listens (Qt passes nothing on then). For in-process tools and tests.
using AnnouncementObserver = std::function<void(QAccessibleEvent&)>;
void SetAnnouncementObserver(AnnouncementObserver Value);

// Label names Target; a null Label takes Target's label away, if Label is still the one.
void SetAccessibleLabel(const TControl* Target, const TControl* Label);
void ClearAccessibleLabel(const TControl* Target, const TControl* Label);
const TControl* AccessibleLabelOf(const TControl* Target);

// The interface of a control's widget. The control is looked up on every call, so an interface
// that Qt keeps a moment longer than its control reports itself invalid instead of reaching it.
// The control's hooks come first: its role, its name, the children it lists. Without them its
// role is its class's own, its name its own text or else that of the label that names its
// control, and its children those of its widget.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* Widget, QAccessible::Role Role);

    bool isValid() const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text Type) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Match = QAccessible::AllRelations) const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;

protected:
    // Null once the control has gone (or is going past the class that made this interface).
    template <class T> T* ControlAs() const { return dynamic_cast<T*>(Control()); }
    TControl* Control() const;
    // The role the control's class gives it where its hooks leave it the default.
    virtual QAccessible::Role OwnRole() const { return QAccessibleWidget::role(); }
    // The name the control gives itself; empty lets its label name it.
    virtual QString OwnName() const { return {}; }
};

} // namespace detail

} // namespace rizeriveva
