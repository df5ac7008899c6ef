/*
 * Builds the label, check box and memo on top of Qt widgets, together with the string list behind
 * a memo, and registers the three classes with their properties. The controls hold the state and
 * the widgets show it: a setter returns early on an unchanged value, otherwise stores it and then
 * updates the widget. The label's widget reads the label back whenever it paints, while a click on
 * a check box runs from the widget through Toggle and SetState back to the widget. A memo's text
 * exists twice, in its lines and in its editor, and a flag keeps a change in one from echoing back
 * from the other. Handlers may destroy the object that calls them, so such calls come last.
 */
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/WidgetNursery.h>
#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/core/detail/TextLines.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/stdctrls/detail/MemoAccessible.h>
#include <rizeriveva/stdctrls/detail/QtAlignment.h>
#include <rizeriveva/stdctrls/detail/StdCtrlsAccessible.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>

namespace rizeriveva {

namespace {

// --- TLabel ----------------------------------------------------------------------------------

class LabelWidget : public QWidget {
public:
    // Runs while the label's base class is still being constructed, before the label's own fields
    // have their values. It therefore only binds the reference and reads nothing through it.
    explicit LabelWidget(TLabel& Label) : QWidget(detail::WidgetNursery()), FLabel(Label) {}

    // Measuring and painting share these flags, so an auto-sized label is as large as what it
    // draws. With ShowAccelChar on, "&File" takes the width of "File"; with it off, the ampersand
    // is drawn and counted.
    int TextFlags() const {
        return Qt::TextExpandTabs | (FLabel.ShowAccelChar() ? Qt::TextShowMnemonic : 0);
    }

    // The caption's extent as it paints; an empty caption measures as one blank, so that an
    // auto-sized label keeps the height of a line.
    QSize TextExtent() const {
        QString Text = QString::fromStdString(FLabel.Caption());
        // A lone "&" that marks an accelerator has no character to underline and would show
        // nothing, so it gets the blank as well.
        if (Text.isEmpty() || (FLabel.ShowAccelChar() && Text == u"&"))
            Text += u' ';
        return QFontMetrics(font()).size(TextFlags(), Text);
    }

protected:
    // Alignment, colors and caption are fetched from the label at each paint, so a setter that
    // changes only the looks needs no more than Invalidate.
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        if (!FLabel.Transparent())
            Painter.fillRect(rect(), detail::ToQColor(FLabel.Color()));
        const QString Caption = QString::fromStdString(FLabel.Caption());
        if (Caption.isEmpty())
            return;
        // There is no word wrap among the flags, here or in TextExtent, so the text breaks only
        // where the caption has a line break.
        const int Flags =
            TextFlags() | detail::HorizontalAlignment(FLabel.Alignment()) | Qt::AlignTop;
        if (!FLabel.Enabled()) {
            // Disabled text is engraved: a light copy one pixel down and right under a dark one.
            Painter.setPen(detail::ToQColor(clBtnHighlight));
            // The light copy has to be drawn first: the dark text then covers it where the two
            // overlap.
            Painter.drawText(rect().translated(1, 1), Flags, Caption);
            Painter.setPen(detail::ToQColor(clBtnShadow));
        } else {
            Painter.setPen(detail::ToQColor(FLabel.Font()->Color()));
        }
        // Draws the normal text as well as the dark copy of disabled text; the branch above has
        // only chosen the pen.
        Painter.drawText(rect(), Flags, Caption);
    }

private:
    TLabel& FLabel;
};

// --- TCheckBox -------------------------------------------------------------------------------

class CheckBoxWidget : public QCheckBox {
public:
    explicit CheckBoxWidget(TCheckBox& Box) : FBox(Box) {}

    // setCheckState does not run nextCheckState, so showing a state never toggles the box again.
    void ShowState(TCheckBoxState State) {
        setCheckState(State == cbGrayed    ? Qt::PartiallyChecked
                      : State == cbChecked ? Qt::Checked
                                           : Qt::Unchecked);
    }

protected:
    // A click or the space bar lands here; the state machine is the check box's.
    void nextCheckState() override {
        // Qt's own step is not called, so the widget does not advance by itself. Toggle picks the
        // next state, and SetState shows it through ShowState.
        detail::Guarded([this] { FBox.Toggle(); });
    }
    // The whole control answers the mouse, not only the box and the text.
    bool hitButton(const QPoint& Pos) const override { return rect().contains(Pos); }

private:
    TCheckBox& FBox;
};

// The cast rests on the TCheckBox constructor, which hands its base a CheckBoxWidget. Another
// widget class there needs a change here too.
CheckBoxWidget& WidgetOf(const TCheckBox& Box) {
    return static_cast<CheckBoxWidget&>(*detail::WidgetOf(&Box));
}

// The cast rests on the TMemo constructor, which creates the QPlainTextEdit.
QPlainTextEdit& EditorOf(const TMemo& Memo) {
    return static_cast<QPlainTextEdit&>(*detail::WidgetOf(&Memo));
}

} // namespace

// --- TStrings --------------------------------------------------------------------------------

void TStrings::Changed() {
    CallHandler(OnChange, this);
}

int TStrings::Add(const String& S) {
    FStrings.push_back(S);
    // Taken before the handler runs, which may add or remove lines. A list that held two lines
    // returns 2, whatever the handler does.
    const int Index = Count() - 1;
    Changed(); // last: the handler may destroy this list, which cannot be watched
    return Index;
}

void TStrings::Clear() {
    // Clearing an empty list is no change and must not fire OnChange.
    if (FStrings.empty())
        return;
    FStrings.clear();
    Changed();
}

String TStrings::Text() const {
    return detail::JoinLines(FStrings, detail::TLineBreaks::EndLines);
}

void TStrings::SetText(const String& Value) {
    // Uses the same mode as Text, so that the two undo each other: the lines "a" and "b" read as
    // text with a break after each, and that text splits into two lines again, not three.
    Assign(detail::SplitLines(Value, detail::TLineBreaks::EndLines));
}

void TStrings::Assign(const std::vector<String>& Lines) {
    // Equal contents fire nothing. This also covers a list that is assigned its own lines, where
    // Lines and FStrings are the same vector.
    if (Lines == FStrings)
        return;
    FStrings = Lines;
    Changed();
}

void TStrings::Assign(const TStrings* Source) {
    // A null source empties the list. The other overload does the comparing and the notifying for
    // both.
    Assign(Source ? Source->FStrings : std::vector<String>{});
}

// --- TLabel ----------------------------------------------------------------------------------

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner, std::make_unique<LabelWidget>(*this)) {
    detail::SetAccessibleMaker(
        *this, [](TControl& Control, QWidget* Target) -> QAccessibleInterface* {
            // Answers only for the label's own widget; another target gets null.
            return Target == detail::WidgetOf(&Control) ? new detail::LabelAccessible(Target)
                                                        : nullptr;
        });
    // A starting size, which lasts until something such as a new caption or font calls
    // AdjustBounds.
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TLabel::AdjustBounds() {
    // While the label loads, its caption, font and alignment may still be incomplete, so the
    // fitting waits for Loaded.
    if (!FAutoSize || IsLoading() || IsDestroying())
        return;
    const QSize Extent = static_cast<const LabelWidget&>(*Widget()).TextExtent();
    // A right-justified label keeps its right edge, any other its left edge.
    const int NewLeft = FAlignment == taRightJustify
                            ? ClampToInt(static_cast<long long>(Left()) + Width() - Extent.width())
                            : Left();
    // A right-justified label at Left 100 and Width 65 whose text is 40 wide moves to 100 + 65 -
    // 40 = 125, so its right edge stays at 165. The sum is made in long long so that it cannot
    // overflow before ClampToInt.
    SetBounds(NewLeft, Top(), Extent.width(), Extent.height());
}

void TLabel::SetAutoSize(bool Value) {
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    // Turning AutoSize off leaves the label at its present size, since AdjustBounds then returns
    // at once.
    AdjustBounds();
}

void TLabel::SetTransparent(bool Value) {
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool Value) {
    if (Value == FShowAccelChar)
        return;
    FShowAccelChar = Value;
    // The flag decides whether an ampersand takes up room, so the extent may change. Invalidate is
    // still needed afterwards, because AdjustBounds does nothing while AutoSize is off.
    AdjustBounds();
    Invalidate();
    AnnounceNames();
}

void TLabel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    // The extent does not depend on the alignment, so only a repaint is due. The new value also
    // decides which edge the next AdjustBounds keeps in place.
    Invalidate();
}

void TLabel::SetFocusControl(TWinControl* Value) {
    if (Value == FFocusControl)
        return;
    // The old control's link stays: the platform keeps one link for both directions, and
    // Notification tells a stale one by identity.
    if (FFocusControl)
        detail::ClearAccessibleLabel(FFocusControl, this);
    // Set before the announcement below, so that whoever asks the label in response already gets
    // the new control.
    FFocusControl = Value;
    if (Value) {
        // Has the control report its end to this label even if they have different owners; without
        // that, FFocusControl would dangle.
        Value->FreeNotification(this);
        detail::SetAccessibleLabel(Value, this);
        detail::Announce(*Value, QAccessible::NameChanged);
    }
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    // An opRemove for a control that lives on leaves the pointer set; only destruction clears it.
    // A former focus control may still report here and is passed over because it is not the
    // current one.
    if (Operation == TOperation::opRemove && AComponent && AComponent == FFocusControl &&
        AComponent->IsDestroying())
        FFocusControl = nullptr;
}

// The caption names the focus control as well as the label, so a change is announced for both.
void TLabel::AnnounceNames() const {
    detail::Announce(*this, QAccessible::NameChanged);
    if (FFocusControl)
        detail::Announce(*FFocusControl, QAccessible::NameChanged);
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    // Makes up for the fitting that AdjustBounds skipped during loading.
    AdjustBounds();
}

void TLabel::TextChanged() {
    TGraphicControl::TextChanged();
    AdjustBounds();
    AnnounceNames();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged(); // the widget measures in the new font from here on
    AdjustBounds();
}

// --- TCheckBox -------------------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<CheckBoxWidget>(*this)) {
    SetBounds(0, 0, 97, 17);
    SetTabStop(true);
    // A QCheckBox paints no background of its own; this fills it from the palette before the box
    // and the text are drawn.
    Widget()->setAutoFillBackground(true);
    SetColorRoles(TColorRoles::WindowAndText);
}

void TCheckBox::SetChecked(bool Value) {
    // Checked reads false for a grayed box too, yet SetChecked(false) still moves that box to
    // unchecked and fires Click, because SetState compares the full state.
    SetState(Value ? cbChecked : cbUnchecked);
}

void TCheckBox::SetState(TCheckBoxState Value) {
    if (Value == FState)
        return;
    // The field and the widget both hold the new state before Click runs, so a handler sees them
    // agree and may itself set State again.
    FState = Value;
    WidgetOf(*this).ShowState(Value);
    if (!IsLoading() && !IsDestroying())
        Click(); // last: the handler may destroy this check box
}

void TCheckBox::SetAllowGrayed(bool Value) {
    // Only Toggle looks at this flag. A box that is grayed now stays so, and code may still set
    // cbGrayed while the flag is off.
    FAllowGrayed = Value;
}

// With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it the box switches
// between unchecked and checked. A grayed box moves on to checked in either case.
void TCheckBox::Toggle() {
    switch (FState) {
    case cbUnchecked:
        SetState(FAllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    }
}

void TCheckBox::TextChanged() {
    // Ampersands go through unchanged, as Qt itself reads them as mnemonics in a check box's text.
    WidgetOf(*this).setText(QString::fromStdString(Caption()));
}

// --- TMemo -----------------------------------------------------------------------------------

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, std::make_unique<QPlainTextEdit>(detail::WidgetNursery())),
      FLines(std::make_unique<TStrings>()) {
    detail::SetAccessibleMaker(
        *this, [](TControl& Control, QWidget* Target) -> QAccessibleInterface* {
            // The editor has inner widgets, such as its viewport; for these the maker returns
            // null.
            return Target == detail::WidgetOf(&Control) ? new detail::MemoAccessible(Target)
                                                        : nullptr;
        });
    QPlainTextEdit& Editor = EditorOf(*this);
    // OnChange holds a single handler and the memo depends on this one: putting another in its
    // place stops changes to Lines from reaching the editor.
    FLines->OnChange = [this](TObject*) {
        LinesChanged();
    };
    // With the editor as context object the connection ends with the editor at the latest. The
    // destructor cuts it sooner, since the lambda uses the memo.
    QObject::connect(&Editor, &QPlainTextEdit::textChanged, &Editor,
                     [this] { detail::Guarded([this] { EditorChanged(); }); });
    // Tab moves on to the next control instead of typing a tab into the text.
    Editor.setTabChangesFocus(true);
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColorRoles(TColorRoles::TextField);
    SetColor(clWindow);
    // The two Apply calls bring the editor in line with the field defaults, because its own scroll
    // bar policy differs. Word wrap needs no such call: QPlainTextEdit starts out wrapping at the
    // widget's width, which matches FWordWrap.
    ApplyBorderStyle();
    ApplyScrollBars();
    // The editor came before the memo could describe it.
    detail::RenewAccessible(&Editor);
}

QWidget* TMemo::FaceWidget() const {
    return EditorOf(*this).viewport();
}

TMemo::~TMemo() {
    // Called here, while the memo's own fields and overrides are still in place; in the base
    // destructor they would be gone.
    Destroying();
    // The editor outlives the lines; what it reports while it goes is not an edit.
    QObject::disconnect(&EditorOf(*this), &QPlainTextEdit::textChanged, nullptr, nullptr);
}

void TMemo::LinesChanged() {
    // When the flag is set the change came from the editor, which shows it already. Writing it
    // back would move the caret and discard the undo history while the user types.
    if (FSyncingLines)
        return;
    // Breaks stand only between the lines: "a" and "b" fill two paragraphs, where a break after
    // the last line would show an empty third one.
    const String Text = detail::JoinLines(FLines->Lines(), detail::TLineBreaks::SeparateLines);
    // setPlainText emits textChanged before it returns; the flag makes EditorChanged ignore it.
    FSyncingLines = true;
    EditorOf(*this).setPlainText(QString::fromStdString(Text));
    FSyncingLines = false;
}

void TMemo::EditorChanged() {
    if (FSyncingLines)
        return;
    // The separating mode keeps an empty last paragraph as a line of its own, so a line the user
    // has just opened with Enter counts at once.
    const std::vector<String> Lines = detail::SplitLines(
        EditorOf(*this).toPlainText().toStdString(), detail::TLineBreaks::SeparateLines);
    FSyncingLines = true;
    // Assign fires OnChange, which leads to LinesChanged; the flag makes that return without
    // touching the editor.
    FLines->Assign(Lines);
    FSyncingLines = false;
}

void TMemo::SetBorderStyle(TBorderStyle Value) {
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    ApplyBorderStyle();
}

void TMemo::ApplyBorderStyle() {
    EditorOf(*this).setFrameStyle(FBorderStyle == bsSingle ? QFrame::StyledPanel | QFrame::Sunken
                                                           : QFrame::NoFrame);
}

void TMemo::SetReadOnly(bool Value) {
    if (Value == FReadOnly)
        return;
    FReadOnly = Value;
    QPlainTextEdit& Editor = EditorOf(*this);
    // setReadOnly replaces the interaction flags, so the wider set for a read-only memo has to
    // follow it. Turning ReadOnly off needs nothing more, as the call restores the editing flags.
    // Neither flag below permits editing, so the editor still reports itself read-only, which
    // MemoAccessible relies on.
    Editor.setReadOnly(Value);
    // A read-only memo still shows its caret and lets the keyboard select and copy.
    if (Value)
        Editor.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetWordWrap(bool Value) {
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    // Wrapping affects the layout only; the paragraphs, and with them Lines, stay as they are.
    EditorOf(*this).setLineWrapMode(Value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle Value) {
    if (Value == FScrollBars)
        return;
    FScrollBars = Value;
    ApplyScrollBars();
}

void TMemo::ApplyScrollBars() {
    QPlainTextEdit& Editor = EditorOf(*this);
    // The policies are always on or always off, never as needed, so the bars follow the style and
    // not the length of the text.
    const bool Horizontal = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    const bool Vertical = FScrollBars == ssVertical || FScrollBars == ssBoth;
    Editor.setHorizontalScrollBarPolicy(Horizontal ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    Editor.setVerticalScrollBarPolicy(Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    QTextDocument* Document = EditorOf(*this).document();
    // Starts from the current option so that its other settings, such as the wrap mode, are kept.
    QTextOption Option = Document->defaultTextOption();
    Option.setAlignment(detail::HorizontalAlignment(Value));
    Document->setDefaultTextOption(Option);
}

// The table is built on the first call, so the registrations below can use it during static
// initialization, whatever the order. The two functions that follow work the same way.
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

namespace {

// Runs during static initialization. Default belongs to the Property before it and repeats what a
// new label has from its field initializers or its constructor, so the two must change together.
const auto LabelRegistered =
    RegisterComponentClass<TLabel, TGraphicControl>("TLabel")
        .Property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, AlignmentNames())
        .Default(taLeftJustify)
        .Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
        .Default(true)
        .Property("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl)
        .Default(static_cast<TWinControl*>(nullptr))
        .Property("ParentColor", &TLabel::ParentColor, &TLabel::SetParentColor)
        .Default(true)
        .Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar)
        .Default(true)
        .Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent)
        .Default(false);

// Checked says what State says; State alone is recorded.
const auto CheckBoxRegistered =
    RegisterComponentClass<TCheckBox, TWinControl>("TCheckBox")
        .Property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed)
        .Default(false)
        .Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked)
        .NotStored()
        .Property("State", &TCheckBox::State, &TCheckBox::SetState, CheckBoxStateNames())
        .Default(cbUnchecked)
        .Property("TabStop", &TCheckBox::TabStop, &TCheckBox::SetTabStop)
        .Default(true);

// Color is stored only while it is not taken from the parent. Lines.Strings goes through Assign,
// so lines that are set this way reach the editor by OnChange like others. The defaults match a
// new memo, whose clWindow and TabStop come from the constructor.
const auto MemoRegistered =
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

} // namespace

// The header makes each unit that includes it point to this object. That reference pulls this unit
// into the link, even from a static library, and so the registrations above run.
const detail::TRegistrationsLink detail::StdCtrlsRegistrations{};

} // namespace rizeriveva
