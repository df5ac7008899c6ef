#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/WidgetNursery.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QAccessible>
#include <QWidget>

#include <memory>
#include <string>

namespace {

// A windowed control of a program's own that the layer knows nothing of: only its hooks tell
// assistive tools what it is. It lists its children the last first.
class TToolGroup : public TWinControl {
public:
    explicit TToolGroup(TComponent* AOwner)
        : TWinControl(AOwner, std::make_unique<QWidget>(detail::WidgetNursery())) {}

    String ShownName;

protected:
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Grouping; }
    String AccessibleName() const override { return ShownName; }
    int AccessibleChildCount() const override { return ControlCount(); }
    TControl* AccessibleChild(int Index) const override {
        return Controls(ControlCount() - 1 - Index);
    }
};

QAccessibleInterface* Accessible(const TControl* Control) {
    return QAccessible::queryAccessibleInterface(detail::WidgetOf(Control));
}

std::string NameOf(QAccessibleInterface* Interface) {
    return Interface->text(QAccessible::Name).toStdString();
}

class AccessibilityHooks : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Group = new TToolGroup(Form);
        Group->SetParent(Form);
        First = NewLabel(Group, "First");
        Second = NewLabel(Group, "Second");
    }

    TLabel* NewLabel(TWinControl* Parent, const String& Caption) {
        auto* Label = new TLabel(Form);
        Label->SetCaption(Caption);
        Label->SetParent(Parent);
        return Label;
    }

    TForm* Form = nullptr;
    TToolGroup* Group = nullptr;
    TLabel* First = nullptr;
    TLabel* Second = nullptr;
};

TEST_F(AccessibilityHooks, AControlWithARoleOfItsOwnIsToldAsItsHooksSay) {
    Group->ShownName = "Tools";
    QAccessibleInterface* Interface = Accessible(Group);
    ASSERT_NE(Interface, nullptr);
    EXPECT_EQ(Interface->role(), QAccessible::Grouping);
    EXPECT_EQ(NameOf(Interface), "Tools");
    ASSERT_EQ(Interface->childCount(), 2);
    EXPECT_EQ(Interface->child(0), Accessible(Second));
    EXPECT_EQ(Interface->child(1), Accessible(First));
    EXPECT_EQ(Interface->child(2), nullptr);
    EXPECT_EQ(Interface->child(-1), nullptr);
    EXPECT_EQ(Interface->indexOfChild(Accessible(First)), 1);

    // The hooks are asked anew every time: a new name and a new child show at once.
    Group->ShownName = "Tool box";
    TLabel* Third = NewLabel(Group, "Third");
    EXPECT_EQ(NameOf(Interface), "Tool box");
    ASSERT_EQ(Interface->childCount(), 3);
    EXPECT_EQ(Interface->child(0), Accessible(Third));
}

TEST_F(AccessibilityHooks, WithoutANameOfItsOwnTheLabelThatNamesItNamesIt) {
    TLabel* Label = NewLabel(Form, "&Tools:");
    Label->SetFocusControl(Group);
    EXPECT_EQ(NameOf(Accessible(Group)), "Tools:");
}

} // namespace
