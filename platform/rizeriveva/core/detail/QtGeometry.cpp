/*
 * Clamps each coordinate and each size on its own, so limiting one leaves the others unchanged.
 */
#include <rizeriveva/core/detail/QtGeometry.h>

#include <algorithm>

namespace rizeriveva::detail {

QRect WidgetGeometry(int Left, int Top, int Width, int Height, int MaxExtent) {
    auto Position = [](int Value) {
        return std::clamp(Value, -kMaxWidgetCoordinate, kMaxWidgetCoordinate);
    };
    auto Extent = [MaxExtent](int Value) {
        // MaxExtent must be at least 0, as std::clamp needs ordered bounds.
        return std::clamp(Value, 0, MaxExtent);
    };
    return QRect(Position(Left), Position(Top), Extent(Width), Extent(Height));
}

} // namespace rizeriveva::detail
