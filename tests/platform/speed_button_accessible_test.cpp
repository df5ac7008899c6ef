// What a screen reader is told a speed button is: a button of no group is a push button; a
// button of a group, which stays down once pushed, is a choice whose state it reads.
#include "gui_test.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/Forms.h>

#include <QAccessible>
#include <QWidget>

#include <ostream>
#include <string>

using namespace rizeriveva;

namespace {

struct RoleCase {
    const char* Name;
    int GroupIndex;
    bool AllowAllUp;
    QAccessible::Role Role;
};

void PrintTo(const RoleCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SpeedButtonRole : public GuiTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(SpeedButtonRole, FollowsTheButtonsGroupAndItsStateIsRead) {
    auto* Form = new TForm(Application);
    auto* Button = new TSpeedButton(Form);
    Button->SetParent(Form);
    Button->SetCaption("&Bold");
    Button->SetGroupIndex(GetParam().GroupIndex);
    Button->SetAllowAllUp(GetParam().AllowAllUp);
    QAccessibleInterface* Interface =
        QAccessible::queryAccessibleInterface(detail::WidgetOf(Button));
    ASSERT_NE(Interface, nullptr);

    EXPECT_EQ(Interface->role(), GetParam().Role);
    EXPECT_EQ(Interface->text(QAccessible::Name).toStdString(), "Bold");
    EXPECT_EQ(bool(Interface->state().checkable), GetParam().GroupIndex != 0);
    EXPECT_FALSE(Interface->state().checked);
    if (GetParam().GroupIndex != 0) {
        Button->SetDown(true);
        EXPECT_TRUE(Interface->state().checked);
    }
    // What it does stays a press, whatever it is called.
    EXPECT_EQ(Interface->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
}

const RoleCase kRoleCases[] = {
    {"NoGroup", 0, false, QAccessible::PushButton},
    {"NoGroupAllowingAllUp", 0, true, QAccessible::PushButton},
    {"GroupWithOneAlwaysDown", 1, false, QAccessible::RadioButton},
    {"GroupThatMayBeAllUp", 1, true, QAccessible::CheckBox},
};

INSTANTIATE_TEST_SUITE_P(, SpeedButtonRole, ::testing::ValuesIn(kRoleCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
