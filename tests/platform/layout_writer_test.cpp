/*
 * Checks that live components can be saved as layout text and made again from it.
 * WriteComponentLayout walks a form and gives text; that text is loaded into a second form, parsed
 * into a tree, or compared with a literal. Further tests cover what must be refused, and whether
 * the defaults declared for properties match the state of new components, which leaving them out
 * of the text depends on.
 */
#include <rizeriveva/layouts/LayoutWriter.h>
#include <rizeriveva/registry/Registry.h>

#include "gui_test.h"
#include "layout_fixtures.h"

using namespace rizeriveva;

namespace {

class LayoutWriter : public GuiTest {};

// Two forms exist at once, the second made from what the first wrote. Equal texts alone would not
// show a property that the writer loses from both, so single values are checked against literals
// as well.
TEST_F(LayoutWriter, ReadWriteReadComesBackToTheSameLayoutAndState) {
    auto* First = new TReaderForm(Application, TestLayout(kReaderLayout));
    const String Written = WriteComponentLayout(*First);

    auto* Second = new TReaderForm(Application, TestLayout(Written));

    EXPECT_EQ(WriteComponentLayout(*Second), Written);
    EXPECT_EQ(Second->Caption(), "Reader");
    EXPECT_EQ(Second->BoundsRect(), First->BoundsRect());
    EXPECT_EQ(Second->FlatChk->State(), cbChecked);
    EXPECT_EQ(Second->FlatChk->TabOrder(), 0);
    EXPECT_EQ(Second->WidthSpe->Value(), 200);
    EXPECT_EQ(Second->Memo1->Lines()->Lines(), First->Memo1->Lines()->Lines());
    EXPECT_EQ(Second->Label1->Font()->Name(), "Arial");
    EXPECT_EQ(Second->GlyphBtn->Glyph()->Width(), 32);
    EXPECT_EQ(Second->Images1->Count(), 2);
    // The reference must lead to the list of the second form, found again by name, and not to that
    // of the first.
    EXPECT_EQ(Second->Probe1->Images(), Second->Images1);
    EXPECT_TRUE(Second->FlatChk->OnClick);
    EXPECT_TRUE(Second->OnClose);
}

TEST_F(LayoutWriter, WritesReferencesHandlersAndPicturesByName) {
    auto* Form = new TReaderForm(Application, TestLayout(kReaderLayout));

    // Parsed back into a tree so that the checks do not hang on spacing. The name "written" serves
    // only to label an error.
    const TLayoutObject Tree = ParseLayout(WriteComponentLayout(*Form), "written");

    // The return type is spelled out because the two returns, a pointer and nullptr, would not
    // deduce to one type. The pointer leads into the tree passed in.
    auto Find = [](const TLayoutObject& Object, std::string_view Path) -> const TLayoutValue* {
        for (const TLayoutProperty& Property : Object.properties)
            if (Property.path == Path)
                return &Property.value;
        return nullptr;
    };
    // Children follow the parent of a control, and their order is part of what is checked, as the
    // indexes below show.
    ASSERT_EQ(Tree.children.size(), 4u); // Probe1, Panel1, Memo1, Images1; the rest on Panel1
    const TLayoutObject& Probe = Tree.children[0];
    const TLayoutObject& Panel = Tree.children[1];
    const TLayoutObject& Images = Tree.children[3];
    ASSERT_EQ(Panel.children.size(), 4u);
    const TLayoutObject& Button = Panel.children[0];
    const TLayoutObject& Check = Panel.children[2];
    // References and handlers are written as bare identifiers, pictures as quoted file names.
    EXPECT_EQ(*Find(Probe, "Images"), TLayoutValue::Identifier("Images1"));
    EXPECT_EQ(*Find(Button, "Glyph"), TLayoutValue::String("glyph.xpm"));
    EXPECT_EQ(*Find(Images, "Pictures.Strings"), TLayoutValue::StringList({"a.xpm", "b.xpm"}));
    EXPECT_EQ(*Find(Check, "OnClick"), TLayoutValue::Identifier("ChkClick"));
    EXPECT_EQ(*Find(Tree, "OnClose"), TLayoutValue::Identifier("FormClose"));
    // Events come after every other property of their component.
    EXPECT_EQ(Check.properties.back().path, "OnClick");
}

// The form owns all three components, yet the label is written inside the panel, its parent; the
// probe has no parent and comes directly under the form. The captions 'Form1' and 'Label1' were
// never set and come from the names. Zero is no reason to leave a value out: the panel's Left and
// TabOrder are written as 0.
TEST_F(LayoutWriter, LeavesOutDefaultsAndAlwaysWritesWhatDeclaresNone) {
    auto* Form = new TForm(Application);
    Form->SetName("Form1");
    Form->SetBounds(10, 20, 300, 200);
    auto* Panel = new TPanel(Form);
    Panel->SetName("Panel1");
    Panel->SetParent(Form);
    Panel->SetBounds(0, 0, 100, 41);
    Panel->SetCaption("Hi");
    // The panel has a handler, but the expected text holds no OnClick line and writing does not
    // fail.
    Panel->OnClick = [](TObject*) {
    }; // assigned in code: no name to record
    auto* Label = new TLabel(Form);
    Label->SetName("Label1");
    Label->SetParent(Panel);
    Label->SetAutoSize(false);
    Label->SetBounds(4, 4, 50, 13);
    auto* Probe = new TProbe(Form);
    Probe->SetName("Probe1");

    EXPECT_EQ(WriteComponentLayout(*Form), "object Form1: TForm\n"
                                           "  Left = 10\n"
                                           "  Top = 20\n"
                                           "  Width = 300\n"
                                           "  Height = 200\n"
                                           "  Caption = 'Form1'\n"
                                           "  Font.Charset = DEFAULT_CHARSET\n"
                                           "  Font.Color = clWindowText\n"
                                           "  Font.Height = -11\n"
                                           "  Font.Name = 'MS Sans Serif'\n"
                                           "  Font.Style = []\n"
                                           "  PixelsPerInch = 96\n"
                                           "  object Panel1: TPanel\n"
                                           "    Left = 0\n"
                                           "    Top = 0\n"
                                           "    Width = 100\n"
                                           "    Height = 41\n"
                                           "    Caption = 'Hi'\n"
                                           "    TabOrder = 0\n"
                                           "    object Label1: TLabel\n"
                                           "      Left = 4\n"
                                           "      Top = 4\n"
                                           "      Width = 50\n"
                                           "      Height = 13\n"
                                           "      Caption = 'Label1'\n"
                                           "      AutoSize = False\n"
                                           "    end\n"
                                           "  end\n"
                                           "  object Probe1: TProbe\n"
                                           "    Images = nil\n"
                                           "  end\n"
                                           "end\n");
}

// Each obstacle is removed before the next is set up. If one stayed, it would make the later calls
// throw by itself and their checks would prove nothing.
TEST_F(LayoutWriter, RefusesWhatNoLayoutCouldSay) {
    auto* Form = new TForm(Application);
    Form->SetName("Form1");
    auto* Button = new TSpeedButton(Form);
    Button->SetName("Button1");
    Button->SetParent(Form);
    Button->Glyph()->SetSize(4, 4); // drawn in code, not read from a file
    EXPECT_THROW(WriteComponentLayout(*Form), std::invalid_argument);
    // Back to an empty picture, which can be written.
    Button->Glyph()->SetSize(0, 0);

    auto* Elsewhere = new TForm(Application);
    auto* OtherList = new TImageList(Elsewhere);
    // The list has a name, so the refusal is due to its belonging to another form, where a name in
    // this layout would not lead.
    OtherList->SetName("OtherList");
    auto* Probe = new TProbe(Form);
    Probe->SetName("Probe1");
    Probe->SetImages(OtherList);
    EXPECT_THROW(WriteComponentLayout(*Form), std::invalid_argument);
    Probe->SetImages(nullptr);

    // Comes last because it is not undone.
    new TProbe(Form); // no name
    EXPECT_THROW(WriteComponentLayout(*Form), std::invalid_argument);
}

// A property left out at its declared default comes back only if a new component has it.
TEST_F(LayoutWriter, DeclaredDefaultsAreWhatANewComponentHas) {
    auto* Owner = new TForm(Application);
    for (const TClassInfo* Class : RegisteredComponentClasses()) {
        // Classes that cannot be created have no new instance to compare with.
        if (!Class->CanCreate())
            continue;
        // Nothing is set on the component, not even a name, so its values are those its
        // construction left.
        TComponent* Component = Class->Create(Owner);
        for (const TPropertyInfo* Property : Class->Properties()) {
            // HasDefault comes first because Default is dereferenced below. An empty Stored means
            // there is no condition; one that answers false for this component takes the property
            // out of the comparison.
            if (!Property->HasDefault() || (Property->Stored && !Property->Stored(*Component)))
                continue;
            EXPECT_TRUE(Property->Get(*Component) == *Property->Default)
                << Class->Name() << "." << Property->Name;
        }
        // Deleted within its turn, so that the next class is not tried beside a component of this
        // one. The check above does not stop the test on failure, so this line is still reached.
        delete Component;
    }
}

} // namespace
