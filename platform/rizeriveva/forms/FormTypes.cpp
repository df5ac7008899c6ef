// The names that stored layouts give the values of a form's window.

#include <rizeriveva/forms/FormTypes.h>

namespace rizeriveva {

const TEnumNames<TFormStyle>& FormStyleNames() {
    static const TEnumNames<TFormStyle> Names{
        {"fsNormal", fsNormal}, {"fsMDIChild", fsMDIChild}, {"fsMDIForm", fsMDIForm}};
    return Names;
}

const TEnumNames<TPosition>& PositionNames() {
    static const TEnumNames<TPosition> Names{{"poDesigned", poDesigned},
                                             {"poDefault", poDefault},
                                             {"poDefaultPosOnly", poDefaultPosOnly},
                                             {"poDefaultSizeOnly", poDefaultSizeOnly},
                                             {"poScreenCenter", poScreenCenter}};
    return Names;
}

const TEnumNames<TWindowState>& WindowStateNames() {
    static const TEnumNames<TWindowState> Names{
        {"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}};
    return Names;
}

const TSetNames& BorderIconNames() {
    static const TSetNames Names{
        {"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}};
    return Names;
}

} // namespace rizeriveva
