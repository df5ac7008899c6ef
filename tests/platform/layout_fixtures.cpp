/*
 * Supplies what the layout tests read: a temporary folder of generated XPM pictures, layout
 * sources that point to it, a probe component that records how it is handled, and a large layout
 * for TReaderForm. The folder is filled on the first call of PictureFolder and then reused. The
 * probe and the form are registered during static initialisation, so layouts can name them from
 * the first test on. Alive, Log and HandlerCalls are shared between tests and are not reset here;
 * a test that depends on them must clear them first.
 */
#include "layout_fixtures.h"
#include <rizeriveva/registry/Registry.h>

#include "xpm_picture.h"

#include <QRect>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

using namespace rizeriveva;

namespace {

// Whether (X, Y) lies on the one-pixel edge of Box.
bool OnEdge(int X, int Y, const QRect& Box) {
    // Containment has to be checked as well: (2, 15) is in the left column of a box from (2, 1) to
    // (13, 13), but lies below it.
    return Box.contains(X, Y) &&
           (X == Box.left() || X == Box.right() || Y == Box.top() || Y == Box.bottom());
}

// Two glyphs side by side on purple: a black frame, then a white one.
std::string GlyphXpm() {
    // Each colour entry begins with the character that stands for it, so a space is purple here.
    // The frames differ in place as well as in colour: the first covers columns 2 to 13 of its
    // 16-pixel cell, the second columns 4 to 15 of its own (20 - 16 and 31 - 16).
    return XpmText("glyph", 32, 16, {"  c #800080", "x c #000000", ". c #FFFFFF"},
                   [](int X, int Y) {
                       if (OnEdge(X, Y, QRect(QPoint(2, 1), QPoint(13, 13))))
                           return 'x';
                       if (OnEdge(X, Y, QRect(QPoint(20, 1), QPoint(31, 13))))
                           return '.';
                       return ' ';
                   });
}

// A red frame on a transparent ground.
std::string SmallXpmA() {
    return XpmText("a", 16, 16, {"  c None", "x c #FF0000"}, [](int X, int Y) {
        return OnEdge(X, Y, QRect(QPoint(1, 1), QPoint(14, 14))) ? 'x' : ' ';
    });
}

// A blue diagonal on a transparent ground.
std::string SmallXpmB() {
    return XpmText("b", 16, 16, {"  c None", "x c #0000FF"},
                   [](int X, int Y) { return X == Y ? 'x' : ' '; });
}

} // namespace

const String& PictureFolder() {
    // QTemporaryDir deletes its folder when it is destroyed, so a static keeps it until the
    // program ends. The lambda runs once, on the first call.
    static const std::unique_ptr<QTemporaryDir> Folder = [] {
        auto Dir = std::make_unique<QTemporaryDir>();
        WriteTextFile(Dir->filePath("glyph.xpm"), GlyphXpm());
        WriteTextFile(Dir->filePath("a.xpm"), SmallXpmA());
        WriteTextFile(Dir->filePath("b.xpm"), SmallXpmB());
        WriteTextFile(Dir->filePath("notes.txt"), "not a picture\n");
        return Dir;
    }();
    // Static because the function returns a reference to it.
    static const String Path = Folder->path().toStdString();
    return Path;
}

// The source is returned by value, so a test can change a field, such as the picture folder,
// before it hands the source to a loader.
TLayoutSource TestLayout(const String& Text, int ScreenPixelsPerInch, const String& Name) {
    TLayoutSource Source;
    Source.Name = Name;
    Source.Text = Text;
    Source.PictureFolder = PictureFolder();
    Source.ScreenPixelsPerInch = ScreenPixelsPerInch;
    return Source;
}

// Raised by the constructor and lowered by the destructor: zero after a failed reading means that
// no probe was left behind.
int TProbe::Alive = 0;
std::vector<std::string> TProbe::Log;
THandlerCalls HandlerCalls;

TProbe::TProbe(TComponent* AOwner) : TComponent(AOwner) {
    ++Alive;
}

TProbe::~TProbe() {
    --Alive;
}

// A probe without an owner reports "owner loading=0"; the null check comes before the call on the
// owner.
std::string TProbe::State(const char* What) const {
    return std::string(What) + " " + Name() + ": loading=" + (IsLoading() ? "1" : "0") +
           ", owner loading=" + (Owner() && Owner()->IsLoading() ? "1" : "0");
}

void TProbe::SetImages(TImageList* Value) {
    FImages = Value;
    Log.push_back(State("Images"));
}

void TProbe::SetNote(const String& Value) {
    // As a setter refuses a value it cannot take.
    if (Value == "refused")
        throw std::invalid_argument("the note 'refused'");
    FNote = Value;
    Log.push_back(State("Note"));
}

void TProbe::Loaded() {
    // The inherited step runs first, so the entry records the loading state that it leaves behind.
    TComponent::Loaded();
    Log.push_back(State("Loaded"));
}

namespace {

// Default belongs to the property registered just before it, so it applies to Note; Images has no
// default.
const auto ProbeRegistered = RegisterComponentClass<TProbe, TComponent>("TProbe")
                                 .Property("Images", &TProbe::Images, &TProbe::SetImages)
                                 .Property("Note", &TProbe::Note, &TProbe::SetNote)
                                 .Default(String());

const auto ReaderFormRegistered = RegisterFormClass<TReaderForm>("TReaderForm")
                                      .Handler("ChkClick", &TReaderForm::ChkClick)
                                      .Handler("SpeChange", &TReaderForm::SpeChange)
                                      .Handler("PanelResize", &TReaderForm::PanelResize)
                                      .Handler("ButtonClick", &TReaderForm::ButtonClick)
                                      .Handler("FormClose", &TReaderForm::FormClose);

} // namespace

// Tests depend on details of this text. LayoutScaling searches for "PixelsPerInch = 96" and
// replaces it, so that spelling must stay. The component names and classes must match the fields
// of TReaderForm, or its construction fails. Panel1's stored width of 100 gives way to its alTop
// alignment, and the doubled quote in 'it''s third' reads as a single one.
const char* const kReaderLayout = R"(object ReaderForm: TReaderForm
  Left = 300
  Top = 200
  Width = 420
  Height = 300
  Caption = 'Reader'
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  OnClose = FormClose
  PixelsPerInch = 96
  TextHeight = 13
  object Probe1: TProbe
    Images = Images1
    Note = 'before the list'
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 100
    Height = 60
    Align = alTop
    BevelOuter = bvLowered
    TabOrder = 0
    OnResize = PanelResize
    object GlyphBtn: TSpeedButton
      Left = 8
      Top = 8
      Width = 90
      Height = 25
      Caption = 'Glyph'
      Glyph = 'glyph.xpm'
      NumGlyphs = 2
      OnClick = ButtonClick
    end
    object WidthSpe: TSpinEdit
      Left = 300
      Top = 8
      Width = 57
      Height = 22
      MaxValue = 300
      MinValue = 50
      TabOrder = 1
      Value = 200
      OnChange = SpeChange
    end
    object FlatChk: TCheckBox
      Left = 120
      Top = 8
      Width = 97
      Height = 17
      Caption = 'Flat'
      State = cbChecked
      TabOrder = 0
      OnClick = ChkClick
    end
    object Label1: TLabel
      Left = 120
      Top = 30
      Width = 60
      Height = 32
      Caption = 'Big'
      Font.Height = -27
      Font.Name = 'Arial'
      ParentFont = False
    end
  end
  object Memo1: TMemo
    Left = 8
    Top = 70
    Width = 300
    Height = 100
    BorderStyle = bsNone
    Lines.Strings = (
      'first'
      ''
      'it''s third')
    ReadOnly = True
    TabOrder = 1
  end
  object Images1: TImageList
    Pictures.Strings = (
      'a.xpm'
      'b.xpm')
  end
end
)";
