#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <vector>

using namespace rizeriveva;

namespace {

// Keys go where the keyboard focus is, as a person's would.
void Type(const char* Text) {
    QTest::keyClicks(QApplication::focusWidget(), Text);
}

// The width field as the main window's layout makes it, on a shown, active form, with the
// values that OnChange read.
class SpinEditTest : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(300, 200, 300, 120);
        Edit = new TSpinEdit(Form);
        detail::BeginLoading(Edit);
        Edit->SetBounds(10, 10, 57, 22);
        Edit->SetParent(Form);
        Edit->SetMaxValue(300);
        Edit->SetMinValue(50);
        Edit->SetValue(200);
        Edit->OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, Edit);
            Seen.push_back(Edit->Value());
        };
        detail::EndLoading(Edit);
        Other = new TCheckBox(Form);
        Other->SetBounds(10, 40, 97, 17);
        Other->SetParent(Form);
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
        Edit->SetFocus();
        ASSERT_TRUE(Edit->Focused());
    }

    TForm* Form = nullptr;
    TSpinEdit* Edit = nullptr;
    TCheckBox* Other = nullptr;
    std::vector<int> Seen;
};

TEST_F(SpinEditTest, ReadingTheLayoutFiresNothing) {
    EXPECT_TRUE(Seen.empty());
    EXPECT_EQ(Edit->Value(), 200);

    // Even a handler connected before the values arrive hears nothing while loading.
    detail::BeginLoading(Edit);
    Edit->SetValue(120);
    Edit->SetMinValue(10);
    detail::EndLoading(Edit);
    EXPECT_TRUE(Seen.empty());
    EXPECT_EQ(Edit->Value(), 120);
}

TEST_F(SpinEditTest, EveryChangeOfTheTextReachesOnChangeWithTheNewValue) {
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Type("150");
    PressKey(Qt::Key_Up);
    Edit->SetValue(1000);
    Edit->SetValue(300); // the same text: nothing
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Type("20");
    Other->SetFocus(); // leaving corrects to the range
    EXPECT_EQ(Seen, (std::vector<int>{1, 15, 150, 151, 300, 2, 20, 50}));
    EXPECT_EQ(Edit->Value(), 50);
}

TEST_F(SpinEditTest, EqualLimitsMeanNoLimits) {
    Edit->SetMinValue(0);
    Edit->SetMaxValue(0);
    Edit->SetValue(-5);
    Edit->SetValue(100000);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Type("-");
    Other->SetFocus();
    // A lone sign is no number: it reads as MinValue.
    EXPECT_EQ(Seen, (std::vector<int>{-5, 100000, 0}));
}

TEST_F(SpinEditTest, AHandlerMayDestroyTheSpinEdit) {
    Edit->OnChange = [this](TObject*) {
        delete Edit;
        Edit = nullptr;
    };
    PressKey(Qt::Key_Up);
    EXPECT_EQ(Edit, nullptr);
    ProcessEvents();
}

} // namespace
