/*
 * Links a label to the edit it describes and checks the link from both sides: as a property that
 * is read from and written to a layout, and as the name and relations that assistive tools see.
 * Each test starts from the same loaded form, changes or deletes one end of the link and asks the
 * other end. The tests delete the form themselves, after which none of the fixture's pointers may
 * be used.
 */
#include "gui_test.h"
#include "layout_fixtures.h"

#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/layouts/LayoutWriter.h>

#include <QAccessible>
#include <QWidget>

namespace {

// The label comes first, so its reference is bound once the whole layout is read.
const char* const kLabelledForm = "object Form1: TForm\n"
                                  "  object WidthLabel: TLabel\n"
                                  "    Caption = '&Width:'\n"
                                  "    FocusControl = WidthEdit\n"
                                  "  end\n"
                                  "  object WidthEdit: TSpinEdit\n"
                                  "    Left = 60\n"
                                  "  end\n"
                                  "  object OtherLabel: TLabel\n"
                                  "    Top = 40\n"
                                  "    Caption = 'Other'\n"
                                  "  end\n"
                                  "end\n";

// A composite control can pass the focus to an inner widget through its focus proxy, and that
// widget is the one assistive tools announce. A control without a proxy answers for itself.
QAccessibleInterface* AccessibleOfFocusTarget(const TControl* Control) {
    QWidget* Widget = detail::WidgetOf(Control);
    return QAccessible::queryAccessibleInterface(Widget->focusProxy() ? Widget->focusProxy()
                                                                      : Widget);
}

// Keeps only the interfaces of the related objects. Qt caches one interface per object and owns
// it, so the tests can compare plain pointers and must not delete them.
std::vector<QAccessibleInterface*> Related(const TControl* Control,
                                           QAccessible::Relation Relation) {
    std::vector<QAccessibleInterface*> Found;
    for (const auto& [Other, Kind] : AccessibleOfFocusTarget(Control)->relations(Relation))
        Found.push_back(Other);
    return Found;
}

class LabelFocusControl : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application, TLayoutLoader(TestLayout(kLabelledForm)));
        Label = dynamic_cast<TLabel*>(Form->FindComponent("WidthLabel"));
        Edit = dynamic_cast<TSpinEdit*>(Form->FindComponent("WidthEdit"));
        Other = dynamic_cast<TLabel*>(Form->FindComponent("OtherLabel"));
        // A cast gives null for a missing name or a wrong type. A failure here keeps the test body
        // from running with null pointers.
        ASSERT_TRUE(Label && Edit && Other);
    }
    std::string FieldName() const {
        // The name comes from the label's caption without its accelerator mark: '&Width:' is read
        // as "Width:".
        return AccessibleOfFocusTarget(Edit)->text(QAccessible::Name).toStdString();
    }

    TForm* Form = nullptr;
    TLabel* Label = nullptr;
    TSpinEdit* Edit = nullptr;
    TLabel* Other = nullptr;
};

TEST_F(LabelFocusControl, IsReadFromALayoutWrittenBackAndNamesItsControl) {
    EXPECT_EQ(Label->FocusControl(), Edit);
    EXPECT_EQ(Other->FocusControl(), nullptr);
    const String Written = WriteComponentLayout(*Form);
    EXPECT_NE(Written.find("FocusControl = WidthEdit"), String::npos) << Written;
    // The search starts at OtherLabel, so the line that belongs to WidthLabel, written before it,
    // is not found.
    EXPECT_EQ(Written.find("FocusControl", Written.find("OtherLabel")), String::npos) << Written;

    EXPECT_EQ(FieldName(), "Width:");
    EXPECT_EQ(Related(Edit, QAccessible::Label),
              std::vector<QAccessibleInterface*>{AccessibleOfFocusTarget(Label)});
    EXPECT_EQ(Related(Label, QAccessible::Labelled),
              std::vector<QAccessibleInterface*>{AccessibleOfFocusTarget(Edit)});

    // Another label takes the control over; the first one labels nothing any more.
    Label->SetFocusControl(nullptr);
    // Label has let go of the edit just before, so only one label refers to it at a time.
    Other->SetFocusControl(Edit);
    EXPECT_EQ(FieldName(), "Other");
    EXPECT_TRUE(Related(Label, QAccessible::Labelled).empty());
    delete Form;
}

TEST_F(LabelFocusControl, IsClearedWhenTheControlGoes) {
    // Leaves Edit dangling, so only the label is asked from here on. The form no longer owns the
    // edit and does not delete it again.
    delete Edit;
    EXPECT_EQ(Label->FocusControl(), nullptr);
    EXPECT_TRUE(Related(Label, QAccessible::Labelled).empty());
    // The label's own name comes from its caption and does not depend on the link.
    EXPECT_EQ(AccessibleOfFocusTarget(Label)->text(QAccessible::Name).toStdString(), "Width:");
    delete Form;
}

TEST_F(LabelFocusControl, NamesNothingOnceTheLabelGoes) {
    delete Label;
    // The edit has no name of its own to fall back on, so the name is empty and not the last one
    // it had.
    EXPECT_EQ(FieldName(), "");
    EXPECT_TRUE(Related(Edit, QAccessible::Label).empty());
    delete Form;
}

} // namespace
