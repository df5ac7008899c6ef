#include <rizeriveva/forms/detail/MDIPanes.h>

#include <rizeriveva/forms/detail/FormActivation.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace rizeriveva::detail {

namespace {

// The widget that takes the focus when Widget is given it.
QWidget* FocusTarget(QWidget* Widget) {
    while (QWidget* Proxy = Widget->focusProxy())
        Widget = Proxy;
    return Widget;
}

// What Tab visits inside Pane, in the order of its window's focus chain (the tab order the
// controls set), leaving out Excluded and what it holds.
std::vector<QWidget*> TabStops(QWidget& Pane, const QWidget* Excluded) {
    std::vector<QWidget*> Stops;
    QWidget* Window = Pane.window();
    QWidget* Widget = Window;
    do {
        if (Pane.isAncestorOf(Widget) &&
            !(Excluded && (Widget == Excluded || Excluded->isAncestorOf(Widget)))) {
            QWidget* Target = FocusTarget(Widget);
            if ((Target->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                Target->isVisibleTo(Window) && Target->isEnabled() &&
                std::find(Stops.begin(), Stops.end(), Target) == Stops.end())
                Stops.push_back(Target);
        }
        Widget = Widget->nextInFocusChain();
    } while (Widget && Widget != Window);
    return Stops;
}

bool Within(const QWidget* Widget, const QWidget* Pane) {
    return Widget && (Widget == Pane || Pane->isAncestorOf(Widget));
}

void FocusChild(QMdiArea& Area, QMdiSubWindow* Frame) {
    QWidget* Surface = Frame->widget();
    QPointer<QWidget> Target = Surface ? Surface->focusWidget() : nullptr;
    if (!Target || !Surface->isAncestorOf(Target) || !Target->isVisibleTo(Frame) ||
        !Target->isEnabled() || Target->focusPolicy() == Qt::NoFocus) {
        const std::vector<QWidget*> Stops =
            Surface ? TabStops(*Surface, nullptr) : std::vector<QWidget*>();
        Target = Stops.empty() ? static_cast<QWidget*>(Frame) : Stops.front();
    }
    // The activation runs the child's handlers, which may take the target away.
    if (Area.activeSubWindow() != Frame)
        Area.setActiveSubWindow(Frame);
    if (Target)
        Target->setFocus(Qt::OtherFocusReason);
}

} // namespace

QMdiArea* MDIClientAreaOf(const QWidget* Widget) {
    QWidget* Window = Widget ? Widget->window() : nullptr;
    if (!Window || !FormOf(Window))
        return nullptr;
    return Window->findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly);
}

bool FocusNextOwnControl(QWidget& Surface, QMdiArea& Area, bool Forward) {
    const std::vector<QWidget*> Stops = TabStops(Surface, &Area);
    if (Stops.empty())
        return false;
    const auto At = std::find(Stops.begin(), Stops.end(), Surface.focusWidget());
    QWidget* Next = nullptr;
    if (At == Stops.end())
        Next = Forward ? Stops.front() : Stops.back();
    else if (Forward)
        Next = std::next(At) == Stops.end() ? Stops.front() : *std::next(At);
    else
        Next = At == Stops.begin() ? Stops.back() : *std::prev(At);
    Next->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FocusOtherPane(QWidget& Focus, QMdiArea& Area) {
    QWidget* Surface = Area.parentWidget();
    const bool InOwnControls = Within(&Focus, Surface) && !Within(&Focus, &Area);
    if (InOwnControls) {
        QMdiSubWindow* Child = Area.currentSubWindow();
        if (Child && Child->isVisible())
            FocusChild(Area, Child);
        return;
    }
    const std::vector<QWidget*> Stops = TabStops(*Surface, &Area);
    if (!Stops.empty())
        Stops.front()->setFocus(Qt::TabFocusReason);
}

} // namespace rizeriveva::detail
