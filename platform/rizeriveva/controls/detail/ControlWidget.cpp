// Above the control class: reads what it keeps, as its friend.

#include <rizeriveva/controls/detail/ControlWidget.h>

#include <rizeriveva/controls/Controls.h>

namespace rizeriveva::detail {

QWidget* ControlAccess::Widget(const TControl* Control) {
    return Control ? Control->Widget() : nullptr;
}

QWidget* ControlAccess::ClientWidget(const TWinControl* Control) {
    return Control ? Control->ClientWidget() : nullptr;
}

} // namespace rizeriveva::detail
