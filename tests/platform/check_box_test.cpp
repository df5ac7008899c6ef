/*
 * Drives a check box with mouse, keyboard and calls from code, and checks that its own state, the
 * Qt widget's state and the state seen inside OnClick agree. The fixture shows an active form with
 * two check boxes, and Record attaches a handler that appends to Seen. The tests then compare Seen
 * with the exact sequence expected, so a missing call and a surplus one both fail.
 */
#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QCheckBox>
#include <QTest>
#include <QWidget>

#include <vector>

using namespace rizeriveva;

namespace {

// A shown, active form with the check box and another control to hold the focus, and the
// states that OnClick saw.
class CheckBoxTest : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(300, 200, 300, 120);
        Box = new TCheckBox(Form);
        Box->SetBounds(10, 10, 97, 17);
        Box->SetCaption("Flat Buttons");
        Box->SetParent(Form);
        Other = new TCheckBox(Form);
        Other->SetBounds(10, 40, 97, 17);
        Other->SetParent(Form);
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    }

    void Record() {
        Box->OnClick = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Box);
            // Reads the state during the call, which proves that the new state is in place before
            // OnClick fires.
            Seen.push_back(Box->State());
        };
    }

    Qt::CheckState Shown() const {
        // The cast is unchecked: it relies on the control's widget being a QCheckBox.
        return static_cast<QCheckBox*>(detail::WidgetOf(Box))->checkState();
    }

    TForm* Form = nullptr;
    TCheckBox* Box = nullptr;
    TCheckBox* Other = nullptr;
    std::vector<TCheckBoxState> Seen;
};

enum class Input { ClickOnBox, ClickRightOfCaption, SpaceBar };

struct ToggleCase {
    bool AllowGrayed;
    TCheckBoxState From;
    TCheckBoxState To;
};

TEST_F(CheckBoxTest, ClickOrSpaceMovesToTheNextStateThenFiresOnClick) {
    // Without AllowGrayed the box alternates between two states, and a grayed one goes to checked.
    // With it the cycle is unchecked, grayed, checked, unchecked.
    const ToggleCase Cases[] = {
        {false, cbUnchecked, cbChecked}, {false, cbChecked, cbUnchecked},
        {false, cbGrayed, cbChecked},    {true, cbUnchecked, cbGrayed},
        {true, cbGrayed, cbChecked},     {true, cbChecked, cbUnchecked},
    };
    for (Input How : {Input::ClickOnBox, Input::ClickRightOfCaption, Input::SpaceBar}) {
        for (const ToggleCase& Case : Cases) {
            SCOPED_TRACE(testing::Message() << "input " << static_cast<int>(How) << ", grayed "
                                            << Case.AllowGrayed << ", from " << Case.From);
            // SetState fires OnClick too, so the handler from the last round comes off before the
            // starting state is set.
            Box->OnClick = nullptr;
            Box->SetAllowGrayed(Case.AllowGrayed);
            Box->SetState(Case.From);
            Other->SetFocus();
            Seen.clear();
            Record();
            switch (How) {
            case Input::ClickOnBox:
                MouseClick(Box, QPoint(6, 8));
                break;
            case Input::ClickRightOfCaption:
                // The width is 97, so this clicks at x = 95: the control answers across its whole
                // width.
                MouseClick(Box, QPoint(Box->Width() - 2, 8));
                break;
            case Input::SpaceBar:
                Box->SetFocus();
                QTest::keyClick(detail::WidgetOf(Box), Qt::Key_Space);
                break;
            }
            EXPECT_EQ(Seen, std::vector<TCheckBoxState>{Case.To});
            EXPECT_EQ(Box->State(), Case.To);
            EXPECT_EQ(Box->Checked(), Case.To == cbChecked);
            EXPECT_EQ(Shown(), Case.To == cbGrayed    ? Qt::PartiallyChecked
                               : Case.To == cbChecked ? Qt::Checked
                                                      : Qt::Unchecked);
        }
    }
}

TEST_F(CheckBoxTest, CodeThatChangesTheStateFiresOnClickExceptWhileLoading) {
    Record();
    Box->SetChecked(true);
    // Repeating the same value must not fire, so the four calls here leave three entries.
    Box->SetChecked(true);
    Box->SetState(cbGrayed);
    Box->SetChecked(false);
    EXPECT_EQ(Seen, (std::vector<TCheckBoxState>{cbChecked, cbGrayed, cbUnchecked}));

    // As a layout stores it: the state, then the handler; nothing fires.
    Seen.clear();
    auto* Loaded = new TCheckBox(Form);
    detail::BeginLoading(Loaded);
    Loaded->SetParent(Form);
    Loaded->SetState(cbChecked);
    Loaded->OnClick = [this](TObject*) {
        // No state set on Loaded is cbGrayed; any entry at all means that the handler ran during
        // loading.
        Seen.push_back(cbGrayed);
    };
    // With the handler attached, the state really changes twice, from checked to unchecked and
    // back, so the silence comes from loading and not from unchanged values.
    Loaded->SetChecked(false);
    Loaded->SetChecked(true);
    detail::EndLoading(Loaded);
    EXPECT_TRUE(Seen.empty());
    EXPECT_TRUE(Loaded->Checked());
    EXPECT_EQ(static_cast<QCheckBox*>(detail::WidgetOf(Loaded))->checkState(), Qt::Checked);
}

TEST_F(CheckBoxTest, AHandlerMayDestroyTheCheckBox) {
    Box->OnClick = [this](TObject*) {
        delete Box;
        Box = nullptr;
    };
    // Straight to the widget: the shared click helper looks at the control after the release.
    QTest::mouseClick(detail::WidgetOf(Box), Qt::LeftButton, Qt::NoModifier, QPoint(6, 8));
    EXPECT_EQ(Box, nullptr);
    // Other is the one control left on the form.
    EXPECT_EQ(Form->ControlCount(), 1);
}

} // namespace
