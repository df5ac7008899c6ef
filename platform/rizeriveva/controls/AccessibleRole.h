#pragma once

// What assistive tools are told a control is, in the class library's own terms: a control
// class gives its role through TControl::AccessibleRole, and the layer translates it.

namespace rizeriveva {

enum class TAccessibleRole {
    Default,  // what the control's class is: a panel a pane, a speed button a push button
    Grouping, // a group of related controls
    ToolBar,  // a row of buttons, such as a bar of window buttons
};

} // namespace rizeriveva
