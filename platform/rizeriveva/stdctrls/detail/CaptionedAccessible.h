#pragma once

// A control that assistive tools know by its caption, such as a panel or a status bar.
// Layer-internal.

#include <rizeriveva/controls/detail/ControlAccessible.h>

namespace rizeriveva::detail {

class CaptionedAccessible : public ControlAccessible {
public:
    using ControlAccessible::ControlAccessible;

protected:
    QString OwnName() const override;
};

} // namespace rizeriveva::detail
