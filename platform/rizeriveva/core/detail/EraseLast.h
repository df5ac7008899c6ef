#pragma once

// Lists of children, components and links lose their newest entries first (children and
// components go the newest first, the links made last are the first undone), so the entry
// sought is nearly always at the back: searched from there, emptying a list of thousands stays
// linear. Layer-internal.

#include <algorithm>
#include <iterator>
#include <vector>

namespace rizeriveva::detail {

// Removes the last entry equal to Item, if List holds one.
template <class T, class U> void EraseLast(std::vector<T>& List, const U& Item) {
    const auto Found = std::find(List.rbegin(), List.rend(), Item);
    if (Found != List.rend())
        List.erase(std::next(Found).base());
}

} // namespace rizeriveva::detail
