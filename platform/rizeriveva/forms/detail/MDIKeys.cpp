#include <rizeriveva/forms/detail/MDIKeys.h>

#include <rizeriveva/core/detail/ApplicationWide.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/detail/FormActivation.h>
#include <rizeriveva/forms/detail/FormWindow.h>
#include <rizeriveva/forms/detail/MDIPanes.h>
#include <rizeriveva/forms/detail/MDIStackingOrder.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace rizeriveva::detail {

namespace {

enum class MDIKey { None, CloseChild, NextChild, PreviousChild, OtherPane };

MDIKey MDIKeyOf(const QKeyEvent& Key) {
    const Qt::KeyboardModifiers Modifiers =
        Key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (Modifiers == Qt::ControlModifier && Key.key() == Qt::Key_F4)
        return MDIKey::CloseChild;
    if (Modifiers == Qt::ControlModifier && (Key.key() == Qt::Key_F6 || Key.key() == Qt::Key_Tab))
        return MDIKey::NextChild;
    if (Modifiers == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (Key.key() == Qt::Key_F6 || Key.key() == Qt::Key_Backtab || Key.key() == Qt::Key_Tab))
        return MDIKey::PreviousChild;
    if ((Modifiers == Qt::NoModifier || Modifiers == Qt::ShiftModifier) && Key.key() == Qt::Key_F6)
        return MDIKey::OtherPane;
    return MDIKey::None;
}

// The frame of the MDI child form that shows Widget innermost; null when Widget's innermost
// form is no MDI child (a form of its own, or the MDI parent with its tool controls).
QMdiSubWindow* ChildFrameOf(QWidget* Widget) {
    const TControl* Form = FormOf(Widget);
    if (!Form)
        return nullptr;
    for (QWidget* Up = Widget; Up; Up = Up->parentWidget())
        if (auto* Frame = qobject_cast<QMdiSubWindow*>(Up))
            return FormOf(Frame) == Form ? Frame : nullptr;
    return nullptr;
}

// The frame of the MDI child that a child's key pressed in Widget is for: the child that shows
// Widget, or, from elsewhere in an MDI parent's window (its own controls, the client area), its
// active child, as classic MDI hands these keys to the active child whatever has the focus.
// Null when there is no such child.
QMdiSubWindow* KeyedChildFrameOf(QWidget* Widget) {
    if (QMdiSubWindow* Frame = ChildFrameOf(Widget))
        return Frame;
    QMdiArea* Client = MDIClientAreaOf(Widget);
    if (!Client)
        return nullptr;
    // A frame that no child form holds (any more) would be taken for the MDI parent's.
    QMdiSubWindow* Active = Client->currentSubWindow();
    const bool HeldByAChild = Active && FormOf(Active) && FormOf(Active) != FormOf(Client);
    return HeldByAChild && Active->isVisible() ? Active : nullptr;
}

class MDIKeyFilter : public QObject {
protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress)
            return false;
        bool Handled = false;
        Guarded([&] { Handled = Handle(Watched, static_cast<QKeyEvent*>(Event)); });
        return Handled;
    }

private:
    static bool Handle(QObject* Watched, QKeyEvent* Key) {
        const MDIKey Action = MDIKeyOf(*Key);
        if (Action == MDIKey::None || !Watched->isWidgetType())
            return false;
        auto* Widget = static_cast<QWidget*>(Watched);
        // F6 belongs to every part of an MDI parent's window; the others to its active child,
        // wherever in the window the focus is.
        QMdiSubWindow* Frame = nullptr;
        QMdiArea* Client = nullptr;
        if (Action == MDIKey::OtherPane) {
            Client = MDIClientAreaOf(Widget);
            if (!Client)
                return false;
        } else {
            Frame = KeyedChildFrameOf(Widget);
            if (!Frame)
                return false;
            Client = Frame->mdiArea();
        }
        if (Key->type() == QEvent::ShortcutOverride) {
            Key->accept(); // keeps Qt's own shortcuts for these keys out
            return true;
        }
        if (Key->isAutoRepeat() && Action == MDIKey::CloseChild)
            return true;
        switch (Action) {
        case MDIKey::CloseChild:
            if (FormWindowClient* Child = FormActivation::ClientOf(FormOf(Frame)))
                Child->CloseRequested();
            break;
        case MDIKey::NextChild:
            if (Client)
                ActivateNextChild(*Client);
            break;
        case MDIKey::PreviousChild:
            if (Client)
                ActivatePreviousChild(*Client);
            break;
        case MDIKey::OtherPane:
            FocusOtherPane(*Widget, *Client);
            break;
        case MDIKey::None:
            break;
        }
        return true;
    }
};

} // namespace

void TakeMDIKeysBack() {
    if (MDIKeyFilter* Filter = ApplicationWide<MDIKeyFilter>::Get())
        qApp->installEventFilter(Filter);
}

} // namespace rizeriveva::detail
