/*
 * Pairs colours, font styles and charsets with the names that stand for them in layouts. Each
 * table is a static inside its function, built at the first call, so code that registers classes
 * during another file's static initialisation still gets a finished table. The returned references
 * stay valid afterwards, and later calls return the same table.
 */
#include <rizeriveva/registry/NameTables.h>

#include <rizeriveva/graphics/Graphics.h>

namespace rizeriveva {

// The names are a convenience, not a limit: the writer puts a colour that matches no row down as a
// number. It takes the first row that matches, so if two constants had the same value, the earlier
// name would be the one written and the order of the rows would matter.
const TIntegerNames& ColorNames() {
    static const TIntegerNames Names(TPropertyKind::Color, {{"clBlack", clBlack},
                                                            {"clMaroon", clMaroon},
                                                            {"clGreen", clGreen},
                                                            {"clOlive", clOlive},
                                                            {"clNavy", clNavy},
                                                            {"clPurple", clPurple},
                                                            {"clTeal", clTeal},
                                                            {"clGray", clGray},
                                                            {"clSilver", clSilver},
                                                            {"clRed", clRed},
                                                            {"clLime", clLime},
                                                            {"clYellow", clYellow},
                                                            {"clBlue", clBlue},
                                                            {"clFuchsia", clFuchsia},
                                                            {"clAqua", clAqua},
                                                            {"clWhite", clWhite},
                                                            {"clWindow", clWindow},
                                                            {"clWindowText", clWindowText},
                                                            {"clHighlight", clHighlight},
                                                            {"clHighlightText", clHighlightText},
                                                            {"clBtnFace", clBtnFace},
                                                            {"clBtnShadow", clBtnShadow},
                                                            {"clGrayText", clGrayText},
                                                            {"clBtnText", clBtnText},
                                                            {"clBtnHighlight", clBtnHighlight},
                                                            {"cl3DDkShadow", cl3DDkShadow},
                                                            {"cl3DLight", cl3DLight},
                                                            {"clNone", clNone},
                                                            {"clDefault", clDefault}});
    return Names;
}

// Rows are flags tested one by one, so a value may match several: fsBold together with fsUnderline
// is written as those two names, in the order of the rows.
const TSetNames& FontStyleNames() {
    static const TSetNames Names{{"fsBold", fsBold},
                                 {"fsItalic", fsItalic},
                                 {"fsUnderline", fsUnderline},
                                 {"fsStrikeOut", fsStrikeOut}};
    return Names;
}

// Marked as Integer, so numbers without a row remain usable: 255 is written as OEM_CHARSET and 254
// as plain 254.
const TIntegerNames& CharsetNames() {
    static const TIntegerNames Names(TPropertyKind::Integer, {{"ANSI_CHARSET", 0},
                                                              {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                                              {"SYMBOL_CHARSET", 2},
                                                              {"OEM_CHARSET", 255}});
    return Names;
}

} // namespace rizeriveva
