/*
 * Supplies the accessible name of a captioned control: its trimmed caption, or an empty string
 * without a control.
 */
#include <rizeriveva/stdctrls/detail/CaptionedAccessible.h>

#include <rizeriveva/controls/Controls.h>

namespace rizeriveva::detail {

QString CaptionedAccessible::OwnName() const {
    const TControl* Owner = Control();
    return Owner ? QString::fromStdString(Owner->Caption()).trimmed() : QString();
}

} // namespace rizeriveva::detail
