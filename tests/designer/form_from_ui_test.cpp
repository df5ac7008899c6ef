// A form made in Designer and compiled into the program with uic (AUTOUIC): the code uic
// generates names the bar's class, includes its header and sets the properties the form gives,
// all of them different from the bar's defaults so that a setter that does nothing shows.

#include "ui_bar_settings_form.h"

#include <rizeriveva/qt/TaskBar.h>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FormFromUi : public ::testing::Test {
protected:
    void SetUp() override { ui.setupUi(&form); }

    QWidget form;
    Ui::BarSettingsForm ui;
};

TEST_F(FormFromUi, BarHasTheFormsPropertyValues) {
    rizeriveva::qt::TaskBar* bar = ui.taskBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), &form);
    EXPECT_EQ(bar->buttonWidth(), 150);
    EXPECT_FALSE(bar->flatButtons());
    EXPECT_FALSE(bar->hotGlyphs());
    EXPECT_FALSE(bar->shortcutsEnabled());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A plain Qt program, as a host of the bar is: no application object of ours.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
