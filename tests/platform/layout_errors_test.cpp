/*
 * Feeds faulty layouts to form constructors and checks that each raises an ELayoutError with the
 * right layout name, line and wording, and that no component survives. ErrorOf does the shared
 * work: it constructs the form, catches the error and compares the component count and the number
 * of living probes with what they should be. BadLayouts wraps each table row in the same form
 * text, while the single tests cover the root class and the fields of the form. The last test
 * differs: its layout reads without error, and the failure comes only when the event is fired.
 */
#include "gui_test.h"
#include "layout_fixtures.h"
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/registry/Registry.h>

using namespace rizeriveva;

namespace {

// A form class with no fields, and two handlers of different kinds.
class TErrorForm : public TForm {
public:
    // The layout is read inside the TForm constructor, so a reading error leaves before this
    // class's own part exists, and the new expression releases the memory. No form pointer ever
    // reaches the caller.
    TErrorForm(TComponent* AOwner, const TLayoutSource& Layout)
        : TForm(AOwner, TLayoutLoader(Layout)) {}
    void ButtonClick(TObject* Sender) {}
    void FormClose(TObject* Sender, TCloseAction& Action) {}
};

// One whose field the layout must provide.
class TFieldForm : public TForm {
public:
    TFieldForm(TComponent* AOwner, const TLayoutSource& Layout)
        : TForm(AOwner, TLayoutLoader(Layout)) {}
    // Runs after the base constructor has read the whole layout. If the name is absent or belongs
    // to another class this throws, and the finished TForm part with its components has to be torn
    // down again.
    TPanel* Panel1 = FindLayoutComponent<TPanel>("Panel1");
};

// Registration happens during static initialisation, before any test runs, under the class name
// that the layouts write after "object Form1:". The two handlers take different parameters, which
// the HandlerOfAnotherKind case needs.
const auto ErrorFormRegistered = RegisterFormClass<TErrorForm>("TErrorForm")
                                     .Handler("ButtonClick", &TErrorForm::ButtonClick)
                                     .Handler("FormClose", &TErrorForm::FormClose);
const auto FieldFormRegistered = RegisterFormClass<TFieldForm>("TFieldForm");

struct BadLayout {
    const char* Name;
    const char* Body; // inside "object Form1: TErrorForm", after a probe on lines 2 to 3
    int Line;
    const char* Expected; // part of the message
};

// Stands in the same unnamed namespace as BadLayout, where googletest looks for it, so that a
// failing case is printed by its name.
void PrintTo(const BadLayout& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class LayoutErrors : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The count is static and outlives a test, so it is reset here; otherwise one leaked probe
        // would also fail the tests that follow.
        TProbe::Alive = 0;
    }

    // The error the layout raises, after checking that nothing was left behind.
    template <class TFormClass> ELayoutError ErrorOf(const String& Text) {
        const int Before = Application->ComponentCount();
        try {
            // The pointer can be dropped because the constructor is expected to throw. An
            // exception of another type is not caught here and fails the test by itself.
            new TFormClass(Application, TestLayout(Text, 96, "Bad"));
        } catch (const ELayoutError& Error) {
            EXPECT_EQ(Application->ComponentCount(), Before);
            EXPECT_EQ(TProbe::Alive, 0);
            return Error;
        }
        ADD_FAILURE() << "read without an error:\n" << Text;
        return ELayoutError("none", 0, "an error");
    }
};

class BadLayouts : public LayoutErrors, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(BadLayouts, NameTheLayoutTheLineAndWhatWasExpectedAndLeaveNothingBehind) {
    const BadLayout& Case = GetParam();
    const String Text = String("object Form1: TErrorForm\n"
                               "  object Probe1: TProbe\n"
                               "  end\n") +
                        Case.Body + "end\n";

    const ELayoutError Error = ErrorOf<TErrorForm>(Text);

    EXPECT_EQ(Error.LayoutName(), "Bad");
    EXPECT_EQ(Error.Line(), Case.Line) << Error.what();
    EXPECT_NE(String(Error.what()).find(Case.Expected), String::npos) << Error.what();
}

INSTANTIATE_TEST_SUITE_P(
    Layout, BadLayouts,
    ::testing::Values(
        BadLayout{"UnknownClass", "  object X: TNoSuchThing\n  end\n", 4,
                  "expected a registered component class but found class TNoSuchThing"},
        BadLayout{"FormAsComponent", "  object X: TForm\n  end\n", 4,
                  "can create but found form class TForm"},
        BadLayout{"UnknownProperty", "  object P: TPanel\n    Bevel = 1\n  end\n", 5,
                  "a published property of TPanel but found 'Bevel'"},
        BadLayout{"UnknownNestedProperty", "  Font.Nmae = 'Arial'\n", 4, "found 'Font.Nmae'"},
        BadLayout{"StringForInteger", "  Left = 'ten'\n", 4,
                  "expected an integer but found the string 'ten'"},
        BadLayout{"IntegerOutOfRange", "  Left = 2147483648\n", 4,
                  "an integer from -2147483648 to 2147483647 but found 2147483648"},
        BadLayout{"NotABoolean", "  Visible = Yes\n", 4, "expected True or False but found 'Yes'"},
        BadLayout{"IdentifierForString", "  Caption = Hello\n", 4, "expected a quoted string"},
        BadLayout{"UnknownEnumName", "  object P: TPanel\n    Align = alMiddle\n  end\n", 5,
                  "one of alNone, alTop, alBottom, alLeft, alRight, alClient but found 'alMiddle'"},
        BadLayout{"UnknownSetMember", "  Font.Style = [fsBold, fsWide]\n", 4, "found 'fsWide'"},
        BadLayout{"StringForColor", "  Color = 'red'\n", 4, "expected a colour"},
        BadLayout{"StringForList", "  object M: TMemo\n    Lines.Strings = 'one'\n  end\n", 5,
                  "a list of strings"},
        BadLayout{"MissingReference", "  object Q: TProbe\n    Images = NoSuchList\n  end\n", 5,
                  "a component of class TImageList or nil but found 'NoSuchList', which names "
                  "no component"},
        BadLayout{"ReferenceOfWrongClass",
                  "  object Q: TProbe\n    Images = P\n  end\n  object P: TPanel\n  end\n", 5,
                  "found 'P', a TPanel"},
        BadLayout{"UnknownHandler", "  OnCreate = FormCreate\n", 4,
                  "a handler of TErrorForm but found 'FormCreate'"},
        BadLayout{"HandlerOfAnotherKind", "  OnActivate = FormClose\n", 4,
                  "a handler of kind TNotifyEvent but found 'FormClose', which takes other"},
        BadLayout{"QuotedHandler", "  OnClose = 'FormClose'\n", 4, "a handler of TErrorForm"},
        BadLayout{"MissingPicture", "  object B: TSpeedButton\n    Glyph = 'missing.xpm'\n  end\n",
                  5, "a readable XPM picture file but found 'missing.xpm'"},
        BadLayout{"NotAPicture",
                  "  object L: TImageList\n    Pictures.Strings = (\n"
                  "      'a.xpm'\n      'notes.txt')\n  end\n",
                  5, "a readable XPM picture file but found 'notes.txt'"},
        BadLayout{"PictureOutsideTheFolder",
                  "  object B: TSpeedButton\n    Glyph = '../a.xpm'\n  end\n", 5,
                  "relative to the layout's picture folder"},
        BadLayout{"DuplicateName", "  object Probe1: TProbe\n  end\n", 4,
                  "found 'Probe1', the name of the one at line 2"},
        BadLayout{"DuplicateNameOfTheForm", "  object Form1: TPanel\n  end\n", 4,
                  "found 'Form1', the name of the one at line 1"},
        BadLayout{"ValueTheSetterRefuses", "  object Q: TProbe\n    Note = 'refused'\n  end\n", 5,
                  "expected a value that TProbe.Note takes but found one it refuses: "},
        BadLayout{"ControlInAGraphicControl",
                  "  object B: TSpeedButton\n    object L: TLabel\n    end\n  end\n", 5,
                  "a control inside the form or a windowed control"},
        BadLayout{"ControlInANonVisualComponent",
                  "  object Q: TProbe\n    object L: TLabel\n    end\n  end\n", 5,
                  "a control inside the form or a windowed control"},
        BadLayout{"ZeroPixelsPerInch", "  PixelsPerInch = 0\n", 4, "an integer from 1 to 10000"},
        BadLayout{"Truncated", "  object P: TPanel\n    Left = 1\n", 6,
                  "expected 'end' of object Form1 from line 1 but found end of file"}),
    [](const ::testing::TestParamInfo<BadLayout>& Info) { return String(Info.param.Name); });

TEST_F(LayoutErrors, TheRootClassMustBeRegisteredAndAKindOfTheFormReadingIt) {
    ELayoutError Error = ErrorOf<TErrorForm>("object F: TNoSuchForm\nend\n");
    EXPECT_NE(String(Error.what()).find("line 1: expected a registered class"), String::npos);

    // TPanel is a registered class, so looking it up succeeds and the error has to come from the
    // check that the root is a form.
    Error = ErrorOf<TErrorForm>("object F: TPanel\nend\n");
    EXPECT_NE(String(Error.what()).find("expected a class derived from TCustomForm"), String::npos)
        << Error.what();
}

TEST_F(LayoutErrors, AFieldThatTheLayoutDoesNotProvideFailsTheConstruction) {
    // The layout itself is faultless and its probe has been created when the field's initialiser
    // throws, so the checks in ErrorOf show that even a completely read form is undone.
    ELayoutError Error =
        ErrorOf<TFieldForm>("object F: TFieldForm\n  object Probe1: TProbe\n  end\nend\n");
    EXPECT_NE(String(Error.what())
                  .find("a component Panel1 of class TPanel for the field "
                        "TFieldForm::Panel1 but found no component of that name"),
              String::npos)
        << Error.what();

    // Finding the name is not enough: the component called Panel1 is a TMemo and cannot be stored
    // in a TPanel field.
    Error = ErrorOf<TFieldForm>("object F: TFieldForm\n  object Panel1: TMemo\n  end\nend\n");
    EXPECT_NE(String(Error.what()).find("but found Panel1, a TMemo"), String::npos) << Error.what();
}

// Panel1 is in the layout only so that TFieldForm finds its field and can be constructed.
// ButtonClick is a member of TErrorForm and this object is not one, so calling it would be
// undefined behaviour; the bound handler throws instead.
TEST_F(LayoutErrors, AHandlerBoundForOneFormClassRefusesToRunOnAnother) {
    // TErrorForm's layout read by a TFieldForm: the class check can only come when it runs.
    auto* Form =
        new TFieldForm(Application, TestLayout("object F: TErrorForm\n  OnClick = ButtonClick\n"
                                               "  object Panel1: TPanel\n  end\nend\n"));
    EXPECT_THROW(Form->OnClick(Form), std::logic_error);
}

} // namespace
