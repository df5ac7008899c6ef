#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWidget>

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

using namespace rizeriveva;
using namespace demo;

namespace {

// What the user does in one step: a key where the focus is, a click on an arrow button, or a
// click into the open child's text.
struct Input {
    Qt::Key Key = Qt::Key_unknown;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
    QStyle::SubControl Arrow = QStyle::SC_None;
    bool IntoChild = false;
};

Input KeyPress(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    return {Key, Modifiers};
}
Input ArrowClick(QStyle::SubControl Arrow) {
    return {Qt::Key_unknown, Qt::NoModifier, Arrow};
}
const Input Leave = KeyPress(Qt::Key_Tab);
const Input LeaveForChild = {Qt::Key_unknown, Qt::NoModifier, QStyle::SC_None, true};
const Input Paste = KeyPress(Qt::Key_V, Qt::ControlModifier);

struct Step {
    Input Do;
    const char* Text; // in the field afterwards
    int BarWidth;     // the bar's ButtonWidth afterwards
    int ChangesFired; // OnChange calls that the step caused
};

struct WidthCase {
    const char* Name;
    const char* Typed;     // over the selected "200" before the steps
    const char* Clipboard; // for a paste, or null
    std::vector<Step> Steps;
};

void PrintTo(const WidthCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

QPoint ArrowCentre(QAbstractSpinBox* Field, QStyle::SubControl Arrow) {
    QStyleOptionSpinBox Option;
    Option.initFrom(Field);
    Option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown |
                         QStyle::SC_SpinBoxEditField;
    Option.buttonSymbols = Field->buttonSymbols();
    Option.frame = Field->hasFrame();
    Option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return Field->style()->subControlRect(QStyle::CC_SpinBox, &Option, Arrow, Field).center();
}

void Perform(const Input& Do) {
    if (Do.IntoChild) {
        ClickInto(static_cast<TDemoChild*>(DemoMain->MDIChildren(0)));
        return;
    }
    if (Do.Arrow == QStyle::SC_None) {
        PressKey(Do.Key, Do.Modifiers);
        return;
    }
    QTest::mouseClick(WidthField(), Qt::LeftButton, Qt::NoModifier,
                      ArrowCentre(WidthField(), Do.Arrow));
}

class WidthFieldSteps : public DemoTest, public ::testing::WithParamInterface<WidthCase> {
protected:
    void SetUp() override {
        DemoTest::SetUp();
        // One child, so that the width has buttons to reach.
        ASSERT_NE(ClickNewChild(DemoMain->NewChildABtn), nullptr);
        TSpinEdit* Field = DemoMain->ButtonWidthSpe;
        Field->OnChange = [this, Handler = Field->OnChange](TObject* Sender) {
            ++ChangesFired;
            Handler(Sender);
        };
    }
    int ChangesFired = 0;
};

TEST_P(WidthFieldSteps, EveryChangeOfTheTextReachesTheBarAsTyped) {
    const WidthCase& Case = GetParam();
    QAbstractSpinBox* Field = WidthField();
    ASSERT_NE(Field, nullptr);
    QTest::mouseClick(Field, Qt::LeftButton, Qt::NoModifier, QPoint(8, Field->height() / 2));
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Field; }));
    PressKey(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Field, Case.Typed);
    ASSERT_EQ(Field->text().toStdString(), *Case.Typed ? Case.Typed : "200");
    if (Case.Clipboard)
        QApplication::clipboard()->setText(Case.Clipboard);
    ChangesFired = 0;

    for (size_t K = 0; K < Case.Steps.size(); ++K) {
        const Step& Step = Case.Steps[K];
        SCOPED_TRACE(testing::Message()
                     << "step " << K + 1 << ", expecting \"" << Step.Text << "\"");
        Perform(Step.Do);
        ProcessEvents();
        EXPECT_EQ(Field->text().toStdString(), Step.Text);
        EXPECT_EQ(Bar()->ButtonWidth(), Step.BarWidth);
        EXPECT_EQ(ChangesFired, Step.ChangesFired);
        ChangesFired = 0;
    }
}

const WidthCase kWidthCases[] = {
    {"TypingOneFiveZeroOverTheText",
     "",
     nullptr,
     {{KeyPress(Qt::Key_1), "1", 1, 1},
      {KeyPress(Qt::Key_5), "15", 15, 1},
      {KeyPress(Qt::Key_0), "150", 150, 1}}},
    {"BackspaceDownToTheEmptyText",
     "150",
     nullptr,
     {{KeyPress(Qt::Key_Backspace), "15", 15, 1},
      {KeyPress(Qt::Key_Backspace), "1", 1, 1},
      {KeyPress(Qt::Key_Backspace), "", 50, 1}}},
    {"LeavingAbove300Writes300", "1000", nullptr, {{Leave, "300", 300, 1}}},
    {"LeavingBelow50Writes50", "20", nullptr, {{Leave, "50", 50, 1}}},
    {"LeavingForAChildCorrectsToo", "1000", nullptr, {{LeaveForChild, "300", 300, 1}}},
    {"LeavingEmptyLeavesItEmpty",
     "",
     nullptr,
     {{KeyPress(Qt::Key_Delete), "", 50, 1}, {Leave, "", 50, 0}}},
    {"UpAt300ChangesNothing",
     "300",
     nullptr,
     {{KeyPress(Qt::Key_Up), "300", 300, 0}, {KeyPress(Qt::Key_Down), "299", 299, 1}}},
    {"DownAt50ChangesNothing",
     "50",
     nullptr,
     {{KeyPress(Qt::Key_Down), "50", 50, 0}, {KeyPress(Qt::Key_Up), "51", 51, 1}}},
    {"UpFromAPastedNonNumberWrites51",
     "",
     "abc",
     {{Paste, "abc", 50, 1}, {KeyPress(Qt::Key_Up), "51", 51, 1}}},
    {"DownFromAPastedNonNumberWrites50",
     "",
     "1.5",
     {{Paste, "1.5", 50, 1}, {KeyPress(Qt::Key_Down), "50", 50, 1}}},
    {"ArrowButtonsStepByOne",
     "100",
     nullptr,
     {{ArrowClick(QStyle::SC_SpinBoxUp), "101", 101, 1},
      {ArrowClick(QStyle::SC_SpinBoxDown), "100", 100, 1}}},
    {"LettersSpacesAndEnterAreRefused",
     "120",
     nullptr,
     {{KeyPress(Qt::Key_A), "120", 120, 0},
      {KeyPress(Qt::Key_Space), "120", 120, 0},
      {KeyPress(Qt::Key_Return), "120", 120, 0},
      {KeyPress(Qt::Key_Enter), "120", 120, 0}}},
};

INSTANTIATE_TEST_SUITE_P(WidthField, WidthFieldSteps, ::testing::ValuesIn(kWidthCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Typed as it stands, with two or three children open: the buttons stand where the bar puts
// them, however far outside the window system's range, and nothing overflows on the way to Qt.
TEST_F(DemoTest, AWidthAtTheEndOfTheRangeReachesTheButtonsAsTyped) {
    const struct {
        int Children;
        const char* Typed;
        int Width;
    } Cases[] = {{2, "-2147483648", INT_MIN}, {3, "-1073741824", -1073741824}};
    TSpeedButton* NewChildButtons[] = {DemoMain->NewChildABtn, DemoMain->NewChildBBtn,
                                       DemoMain->NewChildCBtn};
    int Open = 0;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        for (; Open < Case.Children; ++Open)
            ASSERT_NE(ClickNewChild(NewChildButtons[Open]), nullptr);
        QAbstractSpinBox* Field = WidthField();
        QTest::mouseClick(Field, Qt::LeftButton, Qt::NoModifier, QPoint(8, Field->height() / 2));
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Field; }));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Field, Case.Typed);
        ProcessEvents();

        ASSERT_EQ(Bar()->ButtonCount(), Case.Children);
        EXPECT_EQ(Bar()->ButtonWidth(), Case.Width);
        std::int32_t Left = 0;
        for (int K = 0; K < Bar()->ButtonCount(); ++K) {
            THZTaskButton* Button = Bar()->Buttons(K);
            EXPECT_EQ(Button->Width(), Case.Width);
            EXPECT_EQ(Button->Left(), Left);
            Left = static_cast<std::int32_t>(std::int64_t{Left} + Case.Width);
            EXPECT_LE(std::abs(detail::WidgetOf(Button)->x()), 32767);
        }
        Bar()->Repaint();
    }
}

} // namespace
