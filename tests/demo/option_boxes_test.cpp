#include "demo_fixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>

#include <ostream>

using namespace rizeriveva;
using namespace demo;

namespace {

struct BoxCase {
    const char* Name;
    TCheckBox* TDemoMain::*Box;
    bool (RIZErivEva::*BarSetting)() const;
    bool (THZTaskButton::*ButtonSetting)() const;
    // With the space bar after this many Tabs from the width field; 0: with the mouse.
    int TabsFromWidthField;
};

void PrintTo(const BoxCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class OptionBoxes : public DemoTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(OptionBoxes, UntickingAndTickingAgainReachTheBarAndItsButtonsAtOnce) {
    const BoxCase& Case = GetParam();
    TCheckBox* Box = DemoMain->*Case.Box;
    ASSERT_NE(ClickNewChild(DemoMain->NewChildBBtn), nullptr);
    THZTaskButton* Button = Bar()->Buttons(0);
    auto Toggle = [&] {
        if (Case.TabsFromWidthField == 0) {
            MouseClick(Box);
            return;
        }
        QTest::mouseClick(WidthField(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        ASSERT_TRUE(WaitFor([] { return QApplication::focusWidget() == WidthField(); }));
        for (int Tab = 0; Tab < Case.TabsFromWidthField; ++Tab)
            PressKey(Qt::Key_Tab);
        ASSERT_TRUE(Box->Focused()) << "Tab goes from the width field to Flat, then Hot";
        PressKey(Qt::Key_Space);
    };

    for (bool Ticked : {false, true}) {
        SCOPED_TRACE(Ticked ? "ticked again" : "unticked");
        Toggle();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Box->Checked(), Ticked);
        EXPECT_EQ((Bar()->*Case.BarSetting)(), Ticked);
        EXPECT_EQ((Button->*Case.ButtonSetting)(), Ticked);
    }
}

const BoxCase kBoxCases[] = {
    {"FlatButtonsByMouse", &TDemoMain::FlatButtonsChk, &RIZErivEva::FlatButtons,
     &THZTaskButton::Flat, 0},
    {"FlatButtonsBySpaceBar", &TDemoMain::FlatButtonsChk, &RIZErivEva::FlatButtons,
     &THZTaskButton::Flat, 1},
    {"HotGlyphsByMouse", &TDemoMain::HotGlyphsChk, &RIZErivEva::UseHotGlyphs,
     &THZTaskButton::UseHotGlyph, 0},
    {"HotGlyphsBySpaceBar", &TDemoMain::HotGlyphsChk, &RIZErivEva::UseHotGlyphs,
     &THZTaskButton::UseHotGlyph, 2},
};

INSTANTIATE_TEST_SUITE_P(OptionBoxes, OptionBoxes, ::testing::ValuesIn(kBoxCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
