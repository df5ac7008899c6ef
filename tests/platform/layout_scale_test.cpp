// Layouts far larger than any designed form: many components and very long strings come back
// whole, and the limits a program may lift still hold to the byte.

#include <rizeriveva/layouts/LayoutWriter.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include "gui_test.h"
#include "layout_fixtures.h"

#include <string>

using namespace rizeriveva;

namespace {

TLayoutLimits Lifted() {
    return {.MaxStringBytes = size_t(1) << 30, .MaxEntries = 10'000'000};
}

// A megabyte of every kind of text: long plain runs, quotes, control characters and
// characters of two, three and four bytes.
std::string LongMixedText() {
    std::string Text;
    for (int I = 0; Text.size() < (1u << 20); ++I) {
        Text.append(1000 + I % 7, 'a' + I % 26);
        Text += I % 3 ? "'" : "\r\n";
        Text += I % 5 ? "é" : "€\t𝄞";
    }
    return Text;
}

TEST(LayoutTextAtScale, VeryLongStringsComeBackWhole) {
    const std::string Mixed = LongMixedText();
    TLayoutObject Root{"A", "T"};
    Root.properties.push_back({"Caption", TLayoutValue::String(Mixed)});
    Root.properties.push_back({"Note", TLayoutValue::String(std::string(2u << 20, 'x'))});
    Root.properties.push_back({"Lines.Strings", TLayoutValue::StringList({Mixed, "", "'"})});

    const std::string Written = WriteLayout(Root);

    const TLayoutObject Read = ParseLayout(Written, "LONG", Lifted());
    EXPECT_EQ(Read, Root);
    EXPECT_EQ(WriteLayout(Read), Written);
}

// Plain text is taken in runs; a run must stop exactly where the limit is.
TEST(LayoutTextAtScale, LiftedLimitsHoldToTheByte) {
    const TLayoutLimits Ten{.MaxStringBytes = 10, .MaxEntries = 3};
    auto Caption = [](const std::string& Value) {
        return "object A: T\n  Caption = " + Value + "\nend\n";
    };
    const std::string TooLong = "expected a string of at most 10 bytes but found a longer one";
    struct Case {
        const char* what;
        std::string text;
        int errorLine; // 0: reads
        std::string message;
    } const Cases[] = {
        {"ten plain bytes", Caption("'0123456789'"), 0, {}},
        {"eleven plain bytes", Caption("'0123456789x'"), 2, TooLong},
        {"a quote doubled at the end", Caption("'012345678'''"), 0, {}},
        {"a character of two bytes that just fits", Caption("'01234567é'"), 0, {}},
        {"a character of two bytes past it", Caption("'012345678é'"), 2, TooLong},
        {"pieces joined past it", "object A: T\n  Caption = '01234' +\n    '567890'\nend\n", 3,
         TooLong},
        {"three entries", "object A: T\n  Left = 1\n  Top = 2\nend\n", 0, {}},
        {"four entries", "object A: T\n  Left = 1\n  Top = 2\n  Width = 3\nend\n", 4,
         "expected at most 3 objects, properties and list items in all but found more"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.what);
        try {
            ParseLayout(C.text, "TEN", Ten);
            EXPECT_EQ(C.errorLine, 0);
        } catch (const ELayoutError& Error) {
            EXPECT_EQ(Error.Line(), C.errorLine);
            EXPECT_EQ(std::string(Error.what()),
                      "Layout TEN, line " + std::to_string(C.errorLine) + ": " + C.message);
        }
    }
}

class LayoutsAtScale : public GuiTest {};

// Panels in panels, labels and check boxes made in an order unlike the tree's, and probes that
// refer to components listed after them.
TForm* FormWithManyComponents(int Groups) {
    auto* Form = new TForm(Application);
    Form->SetName("Many");
    std::vector<TPanel*> Panels;
    for (int I = 0; I < Groups; ++I) {
        auto* Panel = new TPanel(Form);
        Panel->SetName("Panel" + std::to_string(I));
        Panel->SetParent(I % 4 && !Panels.empty() ? Panels[I / 4]
                                                  : static_cast<TWinControl*>(Form));
        Panel->SetBounds(I, I, 300, 200);
        Panels.push_back(Panel);
    }
    for (int I = 0; I < Groups * 6; ++I) {
        TControl* Control = nullptr;
        if (I % 2) {
            auto* Check = new TCheckBox(Form);
            Check->SetState(I % 3 ? cbChecked : cbUnchecked);
            Control = Check;
        } else {
            Control = new TLabel(Form);
        }
        Control->SetName("Control" + std::to_string(I));
        Control->SetParent(Panels[(I * 7) % Groups]);
        Control->SetBounds(I % 5 * 50, I % 9 * 20, 45, 17);
        Control->SetCaption("Caption " + std::to_string(I) + " it's");
    }
    for (int I = 0; I < Groups; ++I) {
        auto* Probe = new TProbe(Form);
        Probe->SetName("Probe" + std::to_string(I));
        auto* Images = new TImageList(Form);
        Images->SetName("Images" + std::to_string(I));
        Probe->SetImages(Images);
    }
    return Form;
}

TEST_F(LayoutsAtScale, AFormOfManyComponentsComesBackToTheSameText) {
    const TForm* Form = FormWithManyComponents(100); // 900 components
    const String Written = WriteComponentLayout(*Form);
    TLayoutSource Source = TestLayout(Written);
    Source.Limits = Lifted();

    auto* Copy = new TForm(Application, TLayoutLoader(Source));

    EXPECT_EQ(Copy->ComponentCount(), 900);
    EXPECT_EQ(WriteComponentLayout(*Copy), Written);
    const auto* Probe = dynamic_cast<TProbe*>(Copy->FindComponent("Probe99"));
    ASSERT_NE(Probe, nullptr);
    EXPECT_EQ(Probe->Images(), Copy->FindComponent("Images99"));
}

// An error at the end of a large layout takes away everything the layout made, controls that
// hold others among it.
TEST_F(LayoutsAtScale, AnErrorAtTheEndDestroysEveryComponentMade) {
    String Text = "object Big: TForm\n";
    for (int I = 0; I < 200; ++I) {
        const String N = std::to_string(I);
        Text += "  object Panel" + N + ": TPanel\n    object Label" + N +
                ": TLabel\n    end\n  end\n  object Probe" + N +
                ": TProbe\n    Images = nil\n  end\n";
    }
    Text += "  object Last: TProbe\n    Images = Nowhere\n  end\nend\n";
    auto* Form = new TForm(Application);
    const int ProbesBefore = TProbe::Alive;

    EXPECT_THROW(ReadComponentLayout(*Form, TestLayout(Text)), ELayoutError);

    EXPECT_EQ(Form->ComponentCount(), 0);
    EXPECT_EQ(Form->ControlCount(), 0);
    EXPECT_EQ(TProbe::Alive, ProbesBefore);
}

} // namespace
