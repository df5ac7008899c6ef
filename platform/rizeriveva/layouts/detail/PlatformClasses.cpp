/*
 * Describes the platform's own component classes to the registry: the name and base of each, its
 * published properties with their getters, setters, value names and defaults, and its events.
 * RegisterPlatformClasses runs the four group functions, the base classes first, so that a base is
 * known before a class that names it. Within a chain, calls such as Default, Scaled and StoredWhen
 * qualify the property just before them, so they must move together with it. The order of the
 * properties counts too, because a layout is written in that order. A class lists an inherited
 * property again where its default or its condition for being stored differs.
 */
#include "PlatformClasses.h"

#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/graphics/ImgList.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/registry/detail/LayoutRecords.h>
#include <rizeriveva/stdctrls/ComCtrls.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

namespace rizeriveva {

namespace {

// The name tables live in functions: registration may run during another file's static
// initialisation, before this file's own objects are constructed.
const TEnumNames<TAlign>& AlignNames() {
    // The writer refuses an enum value that has no row, so a new enumerator needs a row here as
    // well. The strings are what stored layouts contain; changing one changes the text that is
    // written and looked for.
    static const TEnumNames<TAlign> Names{{"alNone", alNone},     {"alTop", alTop},
                                          {"alBottom", alBottom}, {"alLeft", alLeft},
                                          {"alRight", alRight},   {"alClient", alClient}};
    return Names;
}

// Shared by panels, labels and memos, which declare different defaults: taCenter for a panel,
// taLeftJustify for the other two.
const TEnumNames<TAlignment>& AlignmentNames() {
    static const TEnumNames<TAlignment> Names{{"taLeftJustify", taLeftJustify},
                                              {"taRightJustify", taRightJustify},
                                              {"taCenter", taCenter}};
    return Names;
}

// Serves both BevelInner and BevelOuter. Their defaults differ, bvNone and bvRaised, so the same
// value can be left out for one and written for the other.
const TEnumNames<TPanelBevel>& BevelNames() {
    static const TEnumNames<TPanelBevel> Names{
        {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};
    return Names;
}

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

const TEnumNames<TButtonLayout>& ButtonLayoutNames() {
    static const TEnumNames<TButtonLayout> Names{{"blGlyphLeft", blGlyphLeft},
                                                 {"blGlyphRight", blGlyphRight},
                                                 {"blGlyphTop", blGlyphTop},
                                                 {"blGlyphBottom", blGlyphBottom}};
    return Names;
}

const TEnumNames<TCheckBoxState>& CheckBoxStateNames() {
    static const TEnumNames<TCheckBoxState> Names{
        {"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked}, {"cbGrayed", cbGrayed}};
    return Names;
}

const TEnumNames<TBorderStyle>& BorderStyleNames() {
    static const TEnumNames<TBorderStyle> Names{{"bsNone", bsNone}, {"bsSingle", bsSingle}};
    return Names;
}

const TEnumNames<TScrollStyle>& ScrollStyleNames() {
    static const TEnumNames<TScrollStyle> Names{{"ssNone", ssNone},
                                                {"ssHorizontal", ssHorizontal},
                                                {"ssVertical", ssVertical},
                                                {"ssBoth", ssBoth}};
    return Names;
}

// The rows are flags that combine, so a bold italic font is written with both names, in row order.
// Font.Style declares no default, so a control that records its own font writes an empty set for a
// plain one.
const TSetNames& FontStyleNames() {
    static const TSetNames Names{{"fsBold", fsBold},
                                 {"fsItalic", fsItalic},
                                 {"fsUnderline", fsUnderline},
                                 {"fsStrikeOut", fsStrikeOut}};
    return Names;
}

// The form's default is all three flags together, so a form with every icon writes nothing, and
// one without biMaximize writes the other two names.
const TSetNames& BorderIconNames() {
    static const TSetNames Names{
        {"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}};
    return Names;
}

// An Integer table only offers names for some numbers and does not limit them: a charset of 2 is
// written as SYMBOL_CHARSET, while 3, which has no row, is written as 3.
const TIntegerNames& CharsetNames() {
    static const TIntegerNames Names(TPropertyKind::Integer, {{"ANSI_CHARSET", 0},
                                                              {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                                              {"SYMBOL_CHARSET", 2},
                                                              {"OEM_CHARSET", 255}});
    return Names;
}

// A control with its own font records it; one that follows its parent's does not. A control
// without a parent (a form) has nothing to follow.
bool HasOwnFont(const TControl& Control) {
    // All five font properties use this test, so a font is recorded whole or not at all. A child
    // with ParentFont set gives false; a form with ParentFont set still gives true, because it has
    // no parent.
    return !Control.ParentFont() || !Control.Parent();
}

// Values that only the layout keeps: the form has no field for them.
auto Recorded(const char* Key, long long Fallback) {
    // Key is captured as a bare pointer, so it must outlive the registration, as the string
    // literals passed below do.
    return [Key, Fallback](const TCustomForm& Form) {
        // A form with nothing recorded under Key reads as Fallback: PixelsPerInch gives 96 until a
        // value is set. The cast makes the property an int, the type that the setter from Record
        // takes.
        return static_cast<int>(detail::RecordedValue(Form, Key).value_or(Fallback));
    };
}

// The setter that goes with Recorded. Both must be given the same key, or a value that was set
// would never be read back.
auto Record(const char* Key) {
    return [Key](TCustomForm& Form, int Value) {
        detail::RecordValue(Form, Key, Value);
    };
}

// Goes down the inheritance chain, TComponent, then TControl, then the two classes based on it,
// because each registration names its base.
void RegisterBaseClasses() {
    // The top of the chain, so it passes no base type. Its test accepts everything, since whatever
    // reaches it is already a TComponent.
    detail::AddComponentClass("TComponent", typeid(TComponent), nullptr, nullptr, false,
                              [](const TComponent&) { return true; });

    // Left, Top, Width and Height have no default and are written even at 0. Color and ShowHint
    // are stored only when the control does not follow its parent in them, and then only when they
    // differ from the default: with ParentColor off, clBtnFace is still left out and clRed is
    // written. The positions, sizes and Font.Height are marked Scaled because they are measured in
    // pixels of the layout's density; any further pixel measure that should follow the density
    // needs the mark too.
    RegisterComponentClass<TControl, TComponent>("TControl")
        .Property("Left", &TControl::Left, &TControl::SetLeft)
        .Scaled()
        .Property("Top", &TControl::Top, &TControl::SetTop)
        .Scaled()
        .Property("Width", &TControl::Width, &TControl::SetWidth)
        .Scaled()
        .Property("Height", &TControl::Height, &TControl::SetHeight)
        .Scaled()
        .Property("Align", &TControl::Align, &TControl::SetAlign, AlignNames())
        .Default(alNone)
        .Property("Caption", &TControl::Caption, &TControl::SetCaption)
        .Default(String())
        .Property("Color", &TControl::Color, &TControl::SetColor, ColorNames())
        .Default(clBtnFace)
        .StoredWhen([](const TControl& C) { return !C.ParentColor(); })
        .Property(
            "Font.Charset", [](const TControl& C) { return C.Font()->Charset(); },
            [](TControl& C, int V) { C.Font()->SetCharset(V); }, CharsetNames())
        .StoredWhen(HasOwnFont)
        .Property(
            "Font.Color", [](const TControl& C) { return C.Font()->Color(); },
            [](TControl& C, TColor V) { C.Font()->SetColor(V); }, ColorNames())
        .StoredWhen(HasOwnFont)
        .Property(
            "Font.Height", [](const TControl& C) { return C.Font()->Height(); },
            [](TControl& C, int V) { C.Font()->SetHeight(V); })
        .Scaled()
        .StoredWhen(HasOwnFont)
        .Property(
            "Font.Name", [](const TControl& C) { return C.Font()->Name(); },
            [](TControl& C, const String& V) { C.Font()->SetName(V); })
        .StoredWhen(HasOwnFont)
        .Property(
            "Font.Style", [](const TControl& C) { return C.Font()->Style(); },
            [](TControl& C, TFontStyles V) { C.Font()->SetStyle(V); }, FontStyleNames())
        .StoredWhen(HasOwnFont)
        .Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
        .Default(false)
        .Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont)
        .Default(true)
        .Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Default(false)
        .StoredWhen([](const TControl& C) { return !C.ParentShowHint(); })
        .Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Default(true)
        .Property("Hint", &TControl::Hint, &TControl::SetHint)
        .Default(String())
        .Property("Visible", &TControl::Visible, &TControl::SetVisible)
        .Default(true)
        .Property("Enabled", &TControl::Enabled, &TControl::SetEnabled)
        .Default(true)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnResize", &TControl::OnResize);

    // Adds no properties; it is here as the base that TSpeedButton and TLabel name in their own
    // registrations.
    RegisterComponentClass<TGraphicControl, TControl>("TGraphicControl");

    // TabOrder is a place among the children of one parent, hence SiblingOrder, and it is left out
    // for a control without a parent, such as a top-level form. TabStop is false by default here;
    // TCheckBox, TMemo and TSpinEdit list it again with true.
    RegisterComponentClass<TWinControl, TControl>("TWinControl")
        .Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder)
        .SiblingOrder()
        .StoredWhen([](const TWinControl& C) { return C.Parent() != nullptr; })
        .Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop)
        .Default(false);
}

// Both form classes are entered through detail::AddComponentClass, as TComponent is, naming their
// base by typeid and bringing their own dynamic_cast test.
void RegisterForms() {
    // TClassRegistrar wraps the new entry so that the usual chain can follow. Visible is listed
    // again because a form's default is false where TControl's is true. PixelsPerInch has no
    // default, so it is written even at 96, and a layout states its density. TextHeight is written
    // only once a value has been recorded, so its fallback of 0 never reaches a layout.
    // OldCreateOrder compares an optional with 1, so a form with nothing recorded reads as false.
    TClassRegistrar<TCustomForm>(
        detail::AddComponentClass(
            "TCustomForm", typeid(TCustomForm), &typeid(TWinControl), nullptr, true,
            [](const TComponent& C) { return dynamic_cast<const TCustomForm*>(&C) != nullptr; }))
        .Property("Visible", &TCustomForm::Visible, &TCustomForm::SetVisible)
        .Default(false)
        // The outer size records the same; these are read from hand-written layouts only.
        .Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth)
        .Scaled()
        .NotStored()
        .Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight)
        .Scaled()
        .NotStored()
        .Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons,
                  BorderIconNames())
        .Default(biSystemMenu | biMinimize | biMaximize)
        .Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle,
                  FormStyleNames())
        .Default(fsNormal)
        .Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition, PositionNames())
        .Default(poDesigned)
        .Property("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState,
                  WindowStateNames())
        .Default(wsNormal)
        .Property("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll)
        .Default(true)
        // Whatever it says, the creation step runs after the derived constructor's body.
        .Property(
            "OldCreateOrder",
            [](const TCustomForm& F) { return detail::RecordedValue(F, "OldCreateOrder") == 1; },
            [](TCustomForm& F, bool V) { detail::RecordValue(F, "OldCreateOrder", V); })
        .Default(false)
        // The pixel density that the form's positions, sizes and font heights are in: the
        // reader scales a layout to the screen's, and this follows.
        .Property("PixelsPerInch", Recorded("PixelsPerInch", 96), Record("PixelsPerInch"))
        .Scaled()
        .Range(1, 10000)
        .Property("TextHeight", Recorded("TextHeight", 0), Record("TextHeight"))
        .Scaled()
        .StoredWhen(
            [](const TCustomForm& F) { return detail::RecordedValue(F, "TextHeight").has_value(); })
        .Event("OnActivate", &TCustomForm::OnActivate)
        .Event("OnClose", &TCustomForm::OnClose, "TCloseEvent")
        .Event("OnCloseQuery", &TCustomForm::OnCloseQuery, "TCloseQueryEvent")
        .Event("OnCreate", &TCustomForm::OnCreate)
        .Event("OnDeactivate", &TCustomForm::OnDeactivate);

    // Adds nothing to TCustomForm but its own name, which is what a layout records as the class.
    // It must come after TCustomForm, its base.
    detail::AddComponentClass(
        "TForm", typeid(TForm), &typeid(TCustomForm), nullptr, true,
        [](const TComponent& C) { return dynamic_cast<const TForm*>(&C) != nullptr; });
}

// Each custom class is registered before the concrete class that names it as its base,
// TCustomPanel before TPanel and TCustomImageList before TImageList.
void RegisterPanelsButtonsAndImages() {
    // All four properties have defaults, so a panel with centred text, no inner bevel and a raised
    // outer bevel of width 1 writes none of them. BevelWidth is not marked Scaled, unlike the
    // sizes in TControl.
    RegisterComponentClass<TCustomPanel, TWinControl>("TCustomPanel")
        .Property("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment,
                  AlignmentNames())
        .Default(taCenter)
        .Property("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner,
                  BevelNames())
        .Default(bvNone)
        .Property("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter,
                  BevelNames())
        .Default(bvRaised)
        .Property("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth)
        .Default(1);
    // Publishes what TCustomPanel does, under the class name that layouts of ordinary panels
    // carry.
    RegisterComponentClass<TPanel, TCustomPanel>("TPanel");

    // GroupIndex and AllowAllUp before Down: whether a button may stay down depends on them.
    RegisterComponentClass<TSpeedButton, TGraphicControl>("TSpeedButton")
        .Property("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp)
        .Default(false)
        .Property("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex)
        .Default(0)
        .Property("Down", &TSpeedButton::Down, &TSpeedButton::SetDown)
        .Default(false)
        .Property("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat)
        .Default(false)
        .Property("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph)
        .Property("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout, ButtonLayoutNames())
        .Default(blGlyphLeft)
        .Property("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin)
        .Default(-1)
        .Property("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs)
        .Default(1)
        .Property("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing)
        .Default(4)
        .Property("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent)
        .Default(true);

    // Width and Height are the pictures' size, which no screen density changes.
    RegisterComponentClass<TCustomImageList, TComponent>("TCustomImageList")
        .Property("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth)
        .Default(16)
        .Property("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight)
        .Default(16)
        .Property("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked)
        .Default(true)
        .Property(
            "Pictures.Strings",
            [](const TCustomImageList& List) {
                // Returns freshly made bitmaps held by shared pointers, so they live on after the
                // getter returns for as long as the caller keeps the list.
                TPictureList Pictures;
                // Goes by index because a picture's place in the list is how other components
                // refer to it; the setter below adds them in the same order.
                for (int I = 0; I < List.Count(); ++I) {
                    auto Picture = std::make_shared<TBitmap>();
                    // GetBitmap fills a bitmap that the caller supplies, so each turn needs a new
                    // one; reusing one would leave every entry pointing at the last picture.
                    List.GetBitmap(I, Picture.get());
                    Pictures.push_back(std::move(Picture));
                }
                // An empty list is left out of the layout although no Default is declared, because
                // the writer treats an empty picture list as its default.
                return Pictures;
            },
            [](TCustomImageList& List, const TPictureList& Pictures) {
                // Makes the setter replace the contents. Without it, setting the property on a
                // list that already has pictures would append to them and shift the new indexes.
                List.Clear();
                // An empty list runs no turns, so setting one just leaves the image list cleared.
                for (const auto& Picture : Pictures)
                    List.Add(Picture.get(), nullptr); // transparent where the picture says None
            });
    // Takes all its properties from TCustomImageList and adds only the name.
    RegisterComponentClass<TImageList, TCustomImageList>("TImageList");
}

// The standard controls, apart so that their registration grows with them.
void RegisterStandardControls() {
    // ParentColor is listed again with true where TControl has false. A label that follows its
    // parent therefore writes neither Color nor ParentColor, while one with its own clRed writes
    // both, ParentColor as False. Transparent defaults to false here but to true for TSpeedButton.
    RegisterComponentClass<TLabel, TGraphicControl>("TLabel")
        .Property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, AlignmentNames())
        .Default(taLeftJustify)
        .Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
        .Default(true)
        .Property("ParentColor", &TLabel::ParentColor, &TLabel::SetParentColor)
        .Default(true)
        .Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)
        .Default(true)
        .Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
        .Default(false);

    // Checked says what State says; State alone is recorded.
    RegisterComponentClass<TCheckBox, TWinControl>("TCheckBox")
        .Property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed)
        .Default(false)
        .Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked)
        .NotStored()
        .Property("State", &TCheckBox::State, &TCheckBox::SetState, CheckBoxStateNames())
        .Default(cbUnchecked)
        .Property("TabStop", &TCheckBox::TabStop, &TCheckBox::SetTabStop)
        .Default(true);

    // Color is listed again with clWindow as its default, so a memo with its own colour leaves out
    // clWindow but writes clBtnFace, the reverse of a plain TControl. The StoredWhen condition is
    // repeated with it, as it belongs to this listing. Lines.Strings moves the text as a whole
    // list of lines, and a memo without lines writes nothing for it.
    RegisterComponentClass<TMemo, TWinControl>("TMemo")
        .Property("Alignment", &TMemo::Alignment, &TMemo::SetAlignment, AlignmentNames())
        .Default(taLeftJustify)
        .Property("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle, BorderStyleNames())
        .Default(bsSingle)
        .Property("Color", &TMemo::Color, &TMemo::SetColor, ColorNames())
        .Default(clWindow)
        .StoredWhen([](const TMemo& M) { return !M.ParentColor(); })
        .Property(
            "Lines.Strings", [](const TMemo& M) { return M.Lines()->Lines(); },
            [](TMemo& M, const std::vector<String>& Lines) { M.Lines()->Assign(Lines); })
        .Default(std::vector<String>())
        .Property("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly)
        .Default(false)
        .Property("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars, ScrollStyleNames())
        .Default(ssNone)
        .Property("TabStop", &TMemo::TabStop, &TMemo::SetTabStop)
        .Default(true)
        .Property("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap)
        .Default(true);

    // The limits before the value, which they clamp.
    RegisterComponentClass<TSpinEdit, TWinControl>("TSpinEdit")
        .Property("Color", &TSpinEdit::Color, &TSpinEdit::SetColor, ColorNames())
        .Default(clWindow)
        .StoredWhen([](const TSpinEdit& S) { return !S.ParentColor(); })
        .Property("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue)
        .Default(0)
        .Property("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue)
        .Default(0)
        .Property("TabStop", &TSpinEdit::TabStop, &TSpinEdit::SetTabStop)
        .Default(true)
        .Property("Value", &TSpinEdit::Value, &TSpinEdit::SetValue)
        .Default(0)
        .Event("OnChange", &TSpinEdit::OnChange);

    // Align is listed again with alBottom, so a bar in its usual place writes nothing, while one
    // set to alNone, the default of TControl, has to say so.
    RegisterComponentClass<TStatusBar, TWinControl>("TStatusBar")
        .Property("Align", &TStatusBar::Align, &TStatusBar::SetAlign, AlignNames())
        .Default(alBottom)
        .Property("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel)
        .Default(false)
        .Property("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText)
        .Default(String())
        .Property("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip)
        .Default(true);
}

} // namespace

namespace detail {

// RegisterBaseClasses must come first, since the other three groups name TComponent,
// TGraphicControl or TWinControl as a base. Those three do not build on one another.
void RegisterPlatformClasses() {
    RegisterBaseClasses();
    RegisterForms();
    RegisterPanelsButtonsAndImages();
    RegisterStandardControls();
}

} // namespace detail

} // namespace rizeriveva
