/*
 * Reads well-formed layouts into forms and checks what comes out: ownership, parents, values,
 * references, loading order, tab order, scaling and event handlers. Many tests go through
 * ReadForm, which builds a TReaderForm from kReaderLayout; others write a short layout in place to
 * single out one rule. SetUp clears the handler counts and the probe log, which are shared between
 * tests, so a test sees only what its own reading caused. Forms are created with Application as
 * their owner, and the tests do not delete them. The last test covers an embedded layout that
 * cannot be found.
 */
#include "gui_test.h"
#include "layout_fixtures.h"
#include "xpm_picture.h"
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/registry/Registry.h>

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

using namespace rizeriveva;

namespace {

class LayoutReader : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        HandlerCalls = {};
        TProbe::Log.clear();
    }

    TReaderForm* ReadForm(int ScreenPixelsPerInch = 96) {
        return new TReaderForm(Application, TestLayout(kReaderLayout, ScreenPixelsPerInch));
    }
};

std::vector<String> ComponentNames(const TComponent& Owner) {
    std::vector<String> Names;
    for (int I = 0; I < Owner.ComponentCount(); ++I)
        Names.push_back(Owner.Components(I)->Name());
    return Names;
}

TEST_F(LayoutReader, CreatesComponentsInStoredOrderOwnedByTheFormAndParentedWhereTheyStand) {
    TReaderForm* Form = ReadForm();

    EXPECT_EQ(Form->Name(), "ReaderForm");
    // The order is that of the text, depth first: the four controls inside Panel1 come right after
    // it and before Memo1. They belong to the form's component list although their parent is the
    // panel.
    EXPECT_EQ(ComponentNames(*Form),
              (std::vector<String>{"Probe1", "Panel1", "GlyphBtn", "WidthSpe", "FlatChk", "Label1",
                                   "Memo1", "Images1"}));
    EXPECT_EQ(Form->Panel1->Parent(), Form);
    EXPECT_EQ(Form->Memo1->Parent(), Form);
    // The casts give the braced list a single element type; pointers to four different classes
    // would not compile here.
    for (TControl* OnPanel :
         {static_cast<TControl*>(Form->GlyphBtn), static_cast<TControl*>(Form->WidthSpe),
          static_cast<TControl*>(Form->FlatChk), static_cast<TControl*>(Form->Label1)})
        EXPECT_EQ(OnPanel->Parent(), Form->Panel1) << OnPanel->Name();
    for (int I = 0; I < Form->ComponentCount(); ++I)
        EXPECT_FALSE(Form->Components(I)->IsLoading()) << Form->Components(I)->Name();
    EXPECT_FALSE(Form->IsLoading());
}

TEST_F(LayoutReader, AppliesEveryKindOfStoredValue) {
    TReaderForm* Form = ReadForm();

    EXPECT_EQ(Form->Caption(), "Reader");
    // The layout stores a position and a size, while TRect holds edges: 300 + 420 = 720 and 200 +
    // 300 = 500.
    EXPECT_EQ(Form->BoundsRect(), (TRect{300, 200, 720, 500}));
    EXPECT_EQ(Form->Panel1->BevelOuter(), bvLowered);
    // Aligned once the form has loaded: the whole client width, whatever the layout said.
    EXPECT_EQ(Form->Panel1->Width(), Form->ClientWidth());
    // The width is that of the whole picture with both glyphs side by side; NumGlyphs does not
    // divide it.
    EXPECT_EQ(Form->GlyphBtn->Glyph()->Width(), 32);
    EXPECT_EQ(Form->GlyphBtn->Glyph()->Height(), 16);
    EXPECT_EQ(Form->GlyphBtn->NumGlyphs(), 2);
    EXPECT_EQ(Form->WidthSpe->MinValue(), 50);
    EXPECT_EQ(Form->WidthSpe->MaxValue(), 300);
    EXPECT_EQ(Form->WidthSpe->Value(), 200);
    EXPECT_EQ(Form->FlatChk->State(), cbChecked);
    // The empty string in the middle must survive as an empty line, and the doubled quote must
    // come out as one.
    EXPECT_EQ(Form->Memo1->Lines()->Lines(), (std::vector<String>{"first", "", "it's third"}));
    EXPECT_TRUE(Form->Memo1->ReadOnly());
    EXPECT_EQ(Form->Memo1->BorderStyle(), bsNone);
    EXPECT_EQ(Form->Images1->Count(), 2);
    EXPECT_EQ(Form->Probe1->Note(), "before the list");
}

TEST_F(LayoutReader, AControlWithItsOwnFontKeepsItAndTheOthersTakeTheirParentsFont) {
    TReaderForm* Form = ReadForm();

    EXPECT_FALSE(Form->Label1->ParentFont());
    EXPECT_EQ(Form->Label1->Font()->Name(), "Arial");
    EXPECT_EQ(Form->Label1->Font()->Height(), -27);
    EXPECT_TRUE(Form->Memo1->ParentFont());
    EXPECT_TRUE(Form->Memo1->Font()->SameAs(*Form->Font()));
    // FlatChk stands on Panel1, which stores no font either, so the form's font has to pass
    // through the panel to reach it.
    EXPECT_TRUE(Form->FlatChk->Font()->SameAs(*Form->Font()));
}

TEST_F(LayoutReader, AReferenceReachesAComponentListedLater) {
    TReaderForm* Form = ReadForm();

    // Probe1 is the first component in the text and Images1 the last, so the reference cannot be
    // resolved at the point where it is read.
    EXPECT_EQ(Form->Probe1->Images(), Form->Images1);
}

TEST_F(LayoutReader, EveryComponentIsLoadingWhileSetAndLoadsInCreationOrderBeforeTheForm) {
    // TReaderForm needs all of its fields, so the layout lists every component they name, some of
    // them with no properties. Probe2 has no field; it sits inside the panel to show that nested
    // components follow the same order.
    new TReaderForm(Application,
                    TestLayout("object F: TReaderForm\n"
                               "  object Probe1: TProbe\n    Images = Images1\n"
                               "    Note = 'one'\n  end\n"
                               "  object Images1: TImageList\n  end\n"
                               "  object Panel1: TPanel\n"
                               "    object Probe2: TProbe\n      Note = 'two'\n    end\n"
                               "  end\n"
                               "  object GlyphBtn: TSpeedButton\n  end\n"
                               "  object WidthSpe: TSpinEdit\n  end\n"
                               "  object FlatChk: TCheckBox\n  end\n"
                               "  object Label1: TLabel\n  end\n"
                               "  object Memo1: TMemo\n  end\n"
                               "end\n"));

    // Images stands before Note in the text but is logged after both notes, because references are
    // set once every component exists. Only then is each probe told that it has loaded, in
    // creation order, while the form is still loading: "loading=0, owner loading=1". A Loaded
    // method can therefore count on its references but not on a finished form.
    EXPECT_EQ(TProbe::Log, (std::vector<std::string>{
                               "Note Probe1: loading=1, owner loading=1",
                               "Note Probe2: loading=1, owner loading=1",
                               "Images Probe1: loading=1, owner loading=1",
                               "Loaded Probe1: loading=0, owner loading=1",
                               "Loaded Probe2: loading=0, owner loading=1",
                           }));
}

TEST_F(LayoutReader, NoHandlerRunsWhileReadingAndEachRunsOnItsEventAfterwards) {
    TReaderForm* Form = ReadForm();

    // The layout sets a checked state, a spin value and an alignment, changes that could fire
    // these events on a live form. None may fire yet, since the fields of the derived form are not
    // constructed while the base class reads.
    EXPECT_TRUE(HandlerCalls.ChkClick.empty());
    EXPECT_EQ(HandlerCalls.SpeChange, 0);
    EXPECT_EQ(HandlerCalls.PanelResize, 0);
    EXPECT_EQ(HandlerCalls.ButtonClick, 0);
    EXPECT_EQ(HandlerCalls.FormClose, 0);

    // C++ runs nothing by itself after the outermost constructor, so this step is called by hand
    // once the form is complete.
    Form->AfterConstruction();
    Form->Show();
    // Showing a window takes some turns of the event loop, and a mouse click needs a control that
    // is on the screen.
    ASSERT_TRUE(WaitFor([&] { return Form->FlatChk->Showing(); }));
    MouseClick(Form->FlatChk);
    ASSERT_EQ(HandlerCalls.ChkClick, (std::vector<TObject*>{Form->FlatChk}));
    EXPECT_EQ(Form->FlatChk->State(), cbUnchecked);
    // 150 lies between the stored limits of 50 and 300 and differs from the stored 200, so it
    // counts as exactly one change.
    Form->WidthSpe->SetValue(150);
    EXPECT_EQ(HandlerCalls.SpeChange, 1);
    MouseClick(Form->GlyphBtn);
    EXPECT_EQ(HandlerCalls.ButtonClick, 1);
    // The handler takes the action by reference, so a variable is needed. The event is called
    // directly, which tests the binding without closing the form.
    TCloseAction Action = caHide;
    Form->OnClose(Form, Action);
    EXPECT_EQ(HandlerCalls.FormClose, 1);
}

TEST_F(LayoutReader, SiblingsGetTheirStoredTabOrderWhateverTheOrderTheyWereCreatedIn) {
    // The stored order is the reverse of the creation order. A asks for place 3 while it is still
    // the only control, a place that does not exist yet, so the orders can only be settled once
    // all the siblings are there.
    auto* Form = new TForm(
        Application, TLayoutLoader(TestLayout("object F: TForm\n"
                                              "  object A: TCheckBox\n    TabOrder = 3\n  end\n"
                                              "  object B: TCheckBox\n    TabOrder = 2\n  end\n"
                                              "  object C: TCheckBox\n    TabOrder = 1\n  end\n"
                                              "  object D: TCheckBox\n    TabOrder = 0\n  end\n"
                                              "end\n")));

    const std::vector<std::pair<String, int>> Expected{{"A", 3}, {"B", 2}, {"C", 1}, {"D", 0}};
    for (const auto& [Name, TabOrder] : Expected)
        EXPECT_EQ(static_cast<TWinControl*>(Form->FindComponent(Name))->TabOrder(), TabOrder)
            << Name;
}

// The two densities are the input; the remaining numbers are the results expected on the screen.
struct ScalingCase {
    int LayoutDensity;
    int ScreenDensity;
    int Left, Width, FontHeight, LabelFontHeight, TextHeight;
};

class LayoutScaling : public LayoutReader, public ::testing::WithParamInterface<ScalingCase> {};

// The layout's Left 8 / Width 90 of the button, Font.Height -11 of the form, -27 of the label
// and TextHeight 13, on screens of other densities. Halves round away from zero.
TEST_P(LayoutScaling, PositionsSizesAndFontHeightsFollowTheScreenDensity) {
    const ScalingCase& Case = GetParam();
    String Text = kReaderLayout;
    // 18 is the length of "PixelsPerInch = 96". If the text were missing, find would return npos
    // and replace would throw, so the test cannot quietly go on with the old density.
    Text.replace(Text.find("PixelsPerInch = 96"), 18,
                 "PixelsPerInch = " + std::to_string(Case.LayoutDensity));
    auto* Form = new TReaderForm(Application, TestLayout(Text, Case.ScreenDensity));

    EXPECT_EQ(Form->GlyphBtn->Left(), Case.Left);
    EXPECT_EQ(Form->GlyphBtn->Width(), Case.Width);
    EXPECT_EQ(Form->Font()->Height(), Case.FontHeight);
    EXPECT_EQ(Form->Memo1->Font()->Height(), Case.FontHeight); // through the parent's font
    EXPECT_EQ(Form->Label1->Font()->Height(), Case.LabelFontHeight);
    // What the form's values are now in, and what is no length on the screen: unchanged.
    const TPropertyInfo* PixelsPerInch = ComponentClassOf(*Form)->FindProperty("PixelsPerInch");
    const TPropertyInfo* TextHeight = ComponentClassOf(*Form)->FindProperty("TextHeight");
    EXPECT_EQ(std::get<long long>(PixelsPerInch->Get(*Form)), Case.ScreenDensity);
    EXPECT_EQ(std::get<long long>(TextHeight->Get(*Form)), Case.TextHeight);
    EXPECT_EQ(Form->Images1->Width(), 16);
    EXPECT_EQ(Form->WidthSpe->Value(), 200);
}

// From 96 to 144 the factor is 1.5: -11 becomes -16.5 and rounds to -17, -27 becomes -40.5 and
// rounds to -41, 13 becomes 19.5 and rounds to 20. From 96 to 120 it is 1.25, so the width 90
// becomes 112.5 and rounds to 113. From 120 to 96 it is 0.8, where 8 gives 6.4 and so 6. The first
// row has equal densities and must change nothing.
INSTANTIATE_TEST_SUITE_P(Densities, LayoutScaling,
                         ::testing::Values(ScalingCase{96, 96, 8, 90, -11, -27, 13},
                                           ScalingCase{96, 144, 12, 135, -17, -41, 20},
                                           ScalingCase{96, 120, 10, 113, -14, -34, 16},
                                           ScalingCase{120, 96, 6, 72, -9, -22, 10}));

TEST_F(LayoutReader, ALayoutWithoutPixelsPerInchIsAt96) {
    auto* Form = new TForm(Application,
                           TLayoutLoader(TestLayout("object F: TForm\n  Left = 100\nend\n", 192)));

    // 100 * 192 / 96 = 200: the missing density counts as 96 and not as that of the screen, which
    // would have left 100.
    EXPECT_EQ(Form->Left(), 200);
}

// The demonstration's child window layout, read into a stand-in with the same published
// interface: every property it stores is one the platform registers.
class TDemoChild : public TForm {
public:
    explicit TDemoChild(const TLayoutSource& Layout) : TForm(Application, TLayoutLoader(Layout)) {}
    TLabel* Label2 = FindLayoutComponent<TLabel>("Label2");
    TLabel* Label3 = FindLayoutComponent<TLabel>("Label3");
    TMemo* Memo1 = FindLayoutComponent<TMemo>("Memo1");
    // The handlers do nothing but must exist and be registered: the reader refuses a layout that
    // names a handler its form class does not have.
    void FormActivate(TObject* Sender) {}
    void FormClose(TObject* Sender, TCloseAction& Action) {}
};

const auto DemoChildRegistered = RegisterFormClass<TDemoChild>("TDemoChild")
                                     .Handler("FormActivate", &TDemoChild::FormActivate)
                                     .Handler("FormClose", &TDemoChild::FormClose);

TEST_F(LayoutReader, ReadsTheDemonstrationsChildWindowLayout) {
    // The source tree, as the test program tells every test.
    const auto Path = std::filesystem::path(qEnvironmentVariable("RIZ_SOURCE_DIR").toStdString()) /
                      "demo/layouts/TDEMOCHILD.layout";
    QFile File(QString::fromStdString(Path.string()));
    // Stops the test here, since an unopened file would only lead to a misleading layout error
    // further down. The path is printed to show where the file was looked for.
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Path;
    TLayoutSource Source = TestLayout(File.readAll().toStdString(), 96, "TDEMOCHILD");

    auto* Child = new TDemoChild(Source);

    EXPECT_EQ(Child->FormStyle(), fsMDIChild);
    EXPECT_EQ(Child->Position(), poDefault);
    EXPECT_TRUE(Child->Visible()); // marked, to be shown by the creation step
    EXPECT_FALSE(Child->Showing());
    EXPECT_EQ(Child->Label2->Font()->Name(), "Arial");
    EXPECT_EQ(Child->Label3->Caption(), "Demo Version: 1.0");
    EXPECT_EQ(Child->Memo1->Lines()->Count(), 10);
    EXPECT_EQ(Child->Memo1->Color(), clBtnFace);
    EXPECT_TRUE(Child->OnActivate);
    EXPECT_TRUE(Child->OnClose);
}

// Forms made one after the other from one layout text each get every stored value, also the
// long strings that reading moves into the first one.
TEST_F(LayoutReader, EveryFormMadeFromOneLayoutGetsAllItsValues) {
    // Far longer than a string object can hold in place, so moving it takes the buffer away from
    // its source. A form made later from the same stored value would then show an empty caption.
    const String LongCaption(5000, 'x');
    const String Text = "object F: TForm\n  Caption = '" + LongCaption +
                        "'\n  object B: TSpeedButton\n    Caption = 'Go'\n"
                        "    Glyph = 'glyph.xpm'\n  end\nend\n";
    std::vector<TForm*> Forms;
    // Each pass builds a new source and loader from the same text, so the forms have only the text
    // and its pictures in common.
    for (int K = 0; K < 3; ++K)
        Forms.push_back(new TForm(Application, TLayoutLoader(TestLayout(Text))));

    // The first form is left out because it would look right even if it had taken the values away
    // from the others.
    for (TForm* Form : {Forms[1], Forms[2]}) {
        EXPECT_EQ(Form->Caption(), LongCaption);
        auto* Button = dynamic_cast<TSpeedButton*>(Form->FindComponent("B"));
        ASSERT_NE(Button, nullptr);
        EXPECT_EQ(Button->Caption(), "Go");
        EXPECT_EQ(Button->Glyph()->Width(), 32);
    }
}

// Pictures are read once for all the forms that name them, but a picture file that changes is
// read again.
TEST_F(LayoutReader, APictureFileThatChangesIsReadAgain) {
    // A folder of its own, since the test rewrites a picture and the one from PictureFolder is
    // shared with other tests.
    QTemporaryDir Folder;
    const String Text = "object F: TForm\n  object B: TSpeedButton\n    Glyph = 'p.xpm'\n"
                        "  end\nend\n";
    // Builds a new form on each call, so each call goes through the loader again and returns the
    // width of the picture that it delivered.
    const auto GlyphWidth = [&] {
        TLayoutSource Source = TestLayout(Text);
        Source.PictureFolder = Folder.path().toStdString();
        auto* Form = new TForm(Application, TLayoutLoader(Source));
        return dynamic_cast<TSpeedButton*>(Form->FindComponent("B"))->Glyph()->Width();
    };
    const auto WritePicture = [&](int Width) {
        WriteTextFile(Folder.filePath("p.xpm"),
                      XpmText("p", Width, 16, {"x c #FF0000"}, [](int, int) { return 'x'; }));
    };
    WritePicture(16);
    EXPECT_EQ(GlyphWidth(), 16);
    // With the file unchanged the answer must be the same, whether the picture is read again or
    // kept from before.
    EXPECT_EQ(GlyphWidth(), 16);

    // Same name, new content. The wider picture also makes a longer file, so the change shows in
    // its size even if both writes get the same file time.
    WritePicture(32);
    EXPECT_EQ(GlyphWidth(), 32);
}

TEST_F(LayoutReader, AnEmbeddedLayoutThatTheProgramLacksIsAnError) {
    try {
        new TForm(Application, TLayoutLoader("NO_SUCH_LAYOUT"));
        // Reached only if the constructor does not throw; FAIL also returns from the test.
        FAIL() << "no error";
    } catch (const ELayoutError& Error) {
        EXPECT_EQ(Error.LayoutName(), "NO_SUCH_LAYOUT");
        // The message names the Qt resource path that was tried, which shows how a layout name is
        // turned into a path: prefix ":/layouts/", then the name, then ".layout".
        EXPECT_NE(String(Error.what()).find(":/layouts/NO_SUCH_LAYOUT.layout"), String::npos);
    }
    // The form was already under construction with Application as its owner, so the failed attempt
    // must not leave it in the list.
    EXPECT_EQ(Application->ComponentCount(), 0);
}

} // namespace
