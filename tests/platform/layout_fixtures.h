#pragma once

// What the layout reader, writer and error tests share: a folder of small XPM pictures, a
// probe component registered from outside the platform, and a form class with every kind of
// control, field and handler.

#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/graphics/ImgList.h>
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <string>
#include <vector>

using namespace rizeriveva;

// Holds "glyph.xpm" (32 x 16, two glyphs), "a.xpm" and "b.xpm" (16 x 16), "notes.txt" (no
// picture). Lives until the tests end.
const String& PictureFolder();

// Text read as a layout named Name, its pictures from PictureFolder(), on a 96 dpi screen
// unless told otherwise.
TLayoutSource TestLayout(const String& Text, int ScreenPixelsPerInch = 96,
                         const String& Name = "Test");

// A non-visual component as a component library would register one: a reference to an image
// list (no declared default), a note, and a record of when it was set and loaded.
class TProbe : public TComponent {
public:
    explicit TProbe(TComponent* AOwner);
    ~TProbe() override;

    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* Value);
    const String& Note() const { return FNote; }
    void SetNote(const String& Value);

    static int Alive;
    // "Note <name>: loading=<0|1>, owner loading=<0|1>", "Images <name>: ...", "Loaded <name>:
    // owner loading=<0|1>", in the order they happened.
    static std::vector<std::string> Log;

protected:
    void Loaded() override;

private:
    std::string State(const char* What) const;

    TImageList* FImages = nullptr;
    String FNote;
};

// Counts of handler calls, outside the form: a handler running while the base constructor
// reads would find the form's own members not yet constructed.
struct THandlerCalls {
    std::vector<TObject*> ChkClick;
    int SpeChange = 0;
    int PanelResize = 0;
    int ButtonClick = 0;
    int FormClose = 0;
};
extern THandlerCalls HandlerCalls;

class TReaderForm : public TForm {
public:
    TReaderForm(TComponent* AOwner, const TLayoutSource& Layout)
        : TForm(AOwner, TLayoutLoader(Layout)) {}

    TProbe* Probe1 = FindLayoutComponent<TProbe>("Probe1");
    TPanel* Panel1 = FindLayoutComponent<TPanel>("Panel1");
    TSpeedButton* GlyphBtn = FindLayoutComponent<TSpeedButton>("GlyphBtn");
    TSpinEdit* WidthSpe = FindLayoutComponent<TSpinEdit>("WidthSpe");
    TCheckBox* FlatChk = FindLayoutComponent<TCheckBox>("FlatChk");
    TLabel* Label1 = FindLayoutComponent<TLabel>("Label1");
    TMemo* Memo1 = FindLayoutComponent<TMemo>("Memo1");
    TImageList* Images1 = FindLayoutComponent<TImageList>("Images1");

    void ChkClick(TObject* Sender) { HandlerCalls.ChkClick.push_back(Sender); }
    void SpeChange(TObject* Sender) { ++HandlerCalls.SpeChange; }
    void PanelResize(TObject* Sender) { ++HandlerCalls.PanelResize; }
    void ButtonClick(TObject* Sender) { ++HandlerCalls.ButtonClick; }
    void FormClose(TObject* Sender, TCloseAction& Action) { ++HandlerCalls.FormClose; }
};

// A layout for TReaderForm with a control of each class, every kind of property, a reference
// to a component listed later, and a tab order unlike the creation order.
extern const char* const kReaderLayout;
