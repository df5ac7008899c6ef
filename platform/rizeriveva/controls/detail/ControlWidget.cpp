// Above the control class: reads what it keeps, as its friend.

#include <rizeriveva/controls/detail/ControlWidget.h>

#include <rizeriveva/controls/Controls.h>

#include <QWidget>

#include <stdexcept>

namespace rizeriveva::detail {

QWidget* ControlAccess::Widget(const TControl* Control) {
    return Control ? Control->Widget() : nullptr;
}

QWidget* ControlAccess::ClientWidget(const TWinControl* Control) {
    return Control ? Control->ClientWidget() : nullptr;
}

void ControlAccess::PlaceInWidget(TWinControl* Control, QWidget* Host) {
    if (Control->Parent())
        throw std::logic_error("A control with a parent cannot be placed in a widget");
    Control->FHostWidget = Host;
    QWidget* Widget = Control->Widget();
    Widget->setParent(Host);
    Control->UpdateWidgetGeometry();
    Widget->setVisible(Control->Visible());
    Control->HandleNeeded();
}

} // namespace rizeriveva::detail
