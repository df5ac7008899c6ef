/*
 * Ties the alignment names to their enum values in one table, built on the first call and shared
 * after that.
 */
#include <rizeriveva/stdctrls/Alignment.h>

namespace rizeriveva {

const TEnumNames<TAlignment>& AlignmentNames() {
    static const TEnumNames<TAlignment> Names{{"taLeftJustify", taLeftJustify},
                                              {"taRightJustify", taRightJustify},
                                              {"taCenter", taCenter}};
    return Names;
}

} // namespace rizeriveva
