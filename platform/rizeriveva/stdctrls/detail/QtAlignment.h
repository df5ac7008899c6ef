#pragma once

// A control's text alignment as Qt takes it. Layer-internal.

#include <rizeriveva/stdctrls/Alignment.h>

#include <Qt>

namespace rizeriveva::detail {

// The horizontal part only: each control places its text vertically in its own way.
inline Qt::Alignment HorizontalAlignment(TAlignment Alignment) {
    switch (Alignment) {
    case taRightJustify:
        return Qt::AlignRight;
    case taCenter:
        return Qt::AlignHCenter;
    case taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace rizeriveva::detail
