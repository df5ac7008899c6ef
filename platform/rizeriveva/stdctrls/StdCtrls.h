#pragma once

// Standard controls: labels, check boxes and memos, and the string list that a memo shows.

#include <rizeriveva/controls/Controls.h>
#include <rizeriveva/registry/NameTables.h>
#include <rizeriveva/registry/RegistrationsLink.h>
#include <rizeriveva/stdctrls/ExtCtrls.h> // TAlignment

namespace rizeriveva {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
const TEnumNames<TCheckBoxState>& CheckBoxStateNames();

enum TBorderStyle { bsNone, bsSingle };
const TEnumNames<TBorderStyle>& BorderStyleNames();

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
const TEnumNames<TScrollStyle>& ScrollStyleNames();

// A list of lines. Text is the lines, each followed by a line break; setting it splits at
// line breaks (CR LF, LF or CR), so a final break adds no empty line.
class TStrings : public TObject {
public:
    int Count() const { return static_cast<int>(FStrings.size()); }
    const String& Strings(int Index) const { return FStrings.at(Index); }
    // Appends a line; returns its index.
    int Add(const String& S);
    void Clear();
    String Text() const;
    void SetText(const String& Value);
    void Assign(const std::vector<String>& Lines);
    void Assign(const TStrings* Source);
    const std::vector<String>& Lines() const { return FStrings; }

    TNotifyEvent OnChange;

private:
    void Changed();

    std::vector<String> FStrings;
};

// Text on its parent, sized to its caption unless AutoSize is off. An ampersand in the caption
// underlines the next character (two stand for one) while ShowAccelChar is on.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // A transparent label paints only its text; otherwise it fills its bounds with Color.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // The control this label names for assistive tools; cleared when that control goes.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

protected:
    void Loaded() override;
    void TextChanged() override;
    void FontChanged() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void AdjustBounds();
    void AnnounceNames() const;

    bool FAutoSize = true;
    bool FTransparent = false;
    bool FShowAccelChar = true;
    TAlignment FAlignment = taLeftJustify;
    TWinControl* FFocusControl = nullptr;
};

// A box with a caption to its right. Every change of State, by a click, the space bar or
// code, fires OnClick once the new state is in place, except while a layout is read.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value);
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    // Whether a click leads through the grayed state (unchecked, grayed, checked).
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value);
    // Moves to the state that a click leads to.
    void Toggle();

protected:
    void TextChanged() override;

private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
};

// Multi-line text. Lines holds the text; the user's edits reach it as they are made.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TStrings* Lines() const { return FLines.get(); }
    void SetLines(const TStrings* Value) { FLines->Assign(Value); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // Lines longer than the width continue on the next line, broken between words.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);

protected:
    // The editor's viewport: it fills the field behind the text.
    QWidget* FaceWidget() const override;

private:
    void LinesChanged();
    void EditorChanged();
    void ApplyBorderStyle();
    void ApplyScrollBars();

    std::unique_ptr<TStrings> FLines;
    TBorderStyle FBorderStyle = bsSingle;
    bool FReadOnly = false;
    bool FWordWrap = true;
    TScrollStyle FScrollBars = ssNone;
    TAlignment FAlignment = taLeftJustify;
    bool FSyncingLines = false;
};

namespace detail {
// StdCtrls.cpp registers TLabel, TCheckBox and TMemo.
extern const TRegistrationsLink StdCtrlsRegistrations;
[[gnu::used]] static const TRegistrationsLink* const StdCtrlsRegistrationsLinked =
    &StdCtrlsRegistrations;
} // namespace detail

} // namespace rizeriveva
