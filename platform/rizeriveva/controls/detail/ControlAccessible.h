#pragma once

// How assistive tools see the controls that the layer paints itself, and which label names
// which control. Layer-internal.

#include <rizeriveva/core/Classes.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <functional>

class QWidget;

namespace rizeriveva {

class TControl;

namespace detail {

// Makes Qt ask a control for the interface of its widgets; once, later calls do nothing.
void InstallAccessibleFactory();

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

// Sees every event the layer announces, before Qt does, and makes the layer announce them
// although no platform tool listens (Qt passes nothing on then). For in-process tools and tests.
using AnnouncementObserver = std::function<void(QAccessibleEvent&)>;
void SetAnnouncementObserver(AnnouncementObserver Value);

// Label names Target; a null Label takes Target's label away, if Label is still the one.
void SetAccessibleLabel(const TControl* Target, const TControl* Label);
void ClearAccessibleLabel(const TControl* Target, const TControl* Label);
const TControl* AccessibleLabelOf(const TControl* Target);
// Drops Control from the label table, as label or as target.
void ForgetAccessibleLabels(const TControl* Control);

// The interface of a control's widget. The control is looked up on every call, so an interface
// that Qt keeps a moment longer than its control reports itself invalid instead of reaching it.
// Its name is its own text or else that of the label that names its control.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* Widget, QAccessible::Role Role);

    bool isValid() const override;
    QString text(QAccessible::Text Type) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Match = QAccessible::AllRelations) const override;

protected:
    // Null once the control has gone (or is going past the class that made this interface).
    template <class T> T* ControlAs() const { return dynamic_cast<T*>(Control()); }
    TControl* Control() const;
    // The name the control gives itself; empty lets its label name it.
    virtual QString OwnName() const { return {}; }
};

// A control named by its caption, such as a panel or a status bar.
class CaptionedAccessible : public ControlAccessible {
public:
    using ControlAccessible::ControlAccessible;

protected:
    QString OwnName() const override;
};

} // namespace detail

} // namespace rizeriveva
