// The task bar as assistive tools see it: a group named "Task bar" whose children are its task
// buttons in slot order, so that a screen reader lists the open windows as the bar shows them.

#include <rizeriveva/component/HZTaskBar.h>

#include <rizeriveva/controls/detail/ControlAccessible.h>

namespace rizeriveva {

namespace {

class TaskBarAccessible : public detail::ControlAccessible {
public:
    explicit TaskBarAccessible(QWidget* Widget)
        : ControlAccessible(Widget, QAccessible::Grouping) {}

    int childCount() const override {
        const RIZErivEva* Bar = ControlAs<RIZErivEva>();
        return Bar ? Bar->ButtonCount() : 0;
    }

    QAccessibleInterface* child(int Index) const override {
        const RIZErivEva* Bar = ControlAs<RIZErivEva>();
        if (!Bar || Index < 0 || Index >= Bar->ButtonCount())
            return nullptr;
        return detail::AccessibleOf(Bar->Buttons(Index));
    }

    int indexOfChild(const QAccessibleInterface* Child) const override {
        for (int K = 0; K < childCount(); ++K)
            if (child(K) == Child)
                return K;
        return -1;
    }

protected:
    QString OwnName() const override {
        const RIZErivEva* Bar = ControlAs<RIZErivEva>();
        if (!Bar)
            return {};
        // The bar's caption is a blank by default, which says nothing.
        const QString Caption = QString::fromStdString(Bar->Caption()).trimmed();
        return Caption.isEmpty() ? QStringLiteral("Task bar") : Caption;
    }
};

} // namespace

QAccessibleInterface* RIZErivEva::CreateAccessible(QWidget* Target) {
    return Target == Widget() ? new TaskBarAccessible(Target) : TPanel::CreateAccessible(Target);
}

} // namespace rizeriveva
