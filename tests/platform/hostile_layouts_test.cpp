// Layouts of a few lines with values at the ends of their ranges, which the reader takes: each
// gives a form that shows, paints and goes, with what reaches Qt clamped to what a window system
// can show and nothing allocated out of proportion.
#include "gui_test.h"
#include "layout_fixtures.h"

#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/forms/detail/FormAccess.h>

#include <QMdiArea>
#include <QWidget>

#include <string>

using namespace rizeriveva;

namespace {

// A layout to read, given as the lines between the form's header and its closing end.
struct HostileLayout {
    const char* Name;
    // A string object and not a literal, as the nested case builds its text at run time.
    std::string Body; // inside "object Form1: TForm"
};

void PrintTo(const HostileLayout& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Opens all the panels before closing any, so each lies inside the one before. A depth of 2 gives
// P0, P1 and then two ends; 255 panels make 256 levels together with the form.
std::string NestedPanels(int Depth) {
    std::string Text;
    for (int I = 0; I < Depth; ++I)
        Text += "object P" + std::to_string(I) + ": TPanel\n  BevelWidth = 3\n";
    for (int I = 0; I < Depth; ++I)
        Text += "end\n";
    return Text;
}

// 2147483647 and -2147483648 are the ends of a 32-bit int. A right edge computed as Left plus
// Width would overflow from there, and so would negating the lowest value. Two rows set FormStyle
// twice, so that a form has to undo the MDI role it took from the first line.
const HostileLayout kHostileLayouts[] = {
    {"ClientWidthAtTheMaximum", "  ClientWidth = 2147483647\n  ClientHeight = 2147483647\n"},
    {"WidthAtTheMaximum", "  Width = 2147483647\n  Height = 2147483647\n"},
    {"FormAtTheMinimum", "  Left = -2147483648\n  Width = -2147483648\n"},
    {"ControlLeftAtTheMaximum", "  object P: TPanel\n    Left = 2147483647\n  end\n"},
    {"AlignedHeightAtTheMinimum",
     "  object P: TPanel\n    Align = alTop\n    Height = -2147483648\n  end\n"
     "  object Q: TPanel\n    Align = alBottom\n    Height = 2147483647\n  end\n"},
    {"FontHeightAtTheMinimum",
     "  Font.Height = -2147483648\n  object L: TLabel\n    Caption = 'Tall'\n  end\n"},
    {"FontHeightAtTheMaximum",
     "  object L: TLabel\n    Caption = 'Tall'\n    Font.Height = 2147483647\n"
     "    ParentFont = False\n  end\n"},
    {"HugeImageList", "  object I: TImageList\n    Width = 20000\n    Height = 20000\n"
                      "    Pictures.Strings = (\n      'a.xpm')\n  end\n"},
    {"ImageListWidthAtTheMaximum",
     "  object I: TImageList\n    Width = 2147483647\n    Pictures.Strings = (\n      'a.xpm')\n"
     "  end\n"},
    {"HugeBevel", "  object P: TPanel\n    BevelWidth = 10000000\n    BevelInner = bvLowered\n"
                  "    Caption = 'Bevelled'\n  end\n"},
    {"SpeedButtonMarginAndSpacingAtTheEnds",
     "  object B: TSpeedButton\n    Caption = 'B'\n    Glyph = 'a.xpm'\n"
     "    Margin = 2147483647\n    Spacing = -2147483648\n  end\n"},
    {"MDIFormBackToNormal", "  FormStyle = fsMDIForm\n  FormStyle = fsNormal\n"},
    {"MDIChildBackToNormal", "  FormStyle = fsMDIChild\n  FormStyle = fsNormal\n"},
    {"DeepestNesting", NestedPanels(255)},
};

class HostileLayouts : public GuiTest, public ::testing::WithParamInterface<HostileLayout> {};

TEST_P(HostileLayouts, GiveAFormThatShowsPaintsAndGoes) {
    const std::string Text = "object Form1: TForm\n" + GetParam().Body + "end\n";

    // The reader must accept the text: the limits are checked on the finished form and not through
    // an error.
    auto* Form = new TForm(Application, TLayoutLoader(TestLayout(Text)));
    Form->Show();
    ProcessEvents();
    Form->Repaint();

    // Windows and the widgets inside them have separate limits, hence the two constants.
    ExpectShowable(detail::WindowOf(Form), detail::kMaxWindowExtent);
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        // The form's components include some without a widget, such as image lists, so each is
        // tried as both kinds.
        if (auto* Control = dynamic_cast<TControl*>(Form->Components(I)))
            ExpectShowable(detail::WidgetOf(Control), detail::kMaxWidgetExtent);
        if (auto* List = dynamic_cast<TImageList*>(Form->Components(I))) {
            // A requested size of 20000 or 2147483647 has to come out no larger than MaxSize,
            // while the single picture in the list still counts as one image.
            EXPECT_LE(List->Width(), TImageList::MaxSize);
            EXPECT_LE(List->Height(), TImageList::MaxSize);
            EXPECT_EQ(List->Count(), 1);
        }
    }
    // Deleted inside the test, so that taking the form down is covered as well.
    delete Form;
}

INSTANTIATE_TEST_SUITE_P(Layout, HostileLayouts, ::testing::ValuesIn(kHostileLayouts),
                         [](const ::testing::TestParamInfo<HostileLayout>& Info) {
                             return String(Info.param.Name);
                         });

using HostileLayoutForms = GuiTest;

// The first FormStyle line may build an MDI client area, and the second has to remove it again.
TEST_F(HostileLayoutForms, AnMDIParentThatBecomesANormalFormHasNoClientAreaLeft) {
    auto* Form = new TForm(Application, TLayoutLoader(TestLayout("object Form1: TForm\n"
                                                                 "  FormStyle = fsMDIForm\n"
                                                                 "  FormStyle = fsNormal\n"
                                                                 "end\n")));
    EXPECT_EQ(Form->FormStyle(), fsNormal);
    EXPECT_EQ(detail::MDIClientOf(Form), nullptr);
    // The search goes through all levels below the form, so an area that was only detached from
    // the form's own records would still be found.
    EXPECT_TRUE(detail::WidgetOf(Form)->findChildren<QMdiArea*>().isEmpty());
    Form->Show();
    // The form must have stayed a top-level window through both changes of style.
    EXPECT_TRUE(detail::WidgetOf(Form)->isWindow());
    delete Form;
}

} // namespace
