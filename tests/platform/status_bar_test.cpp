#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ComCtrls.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <QSizeGrip>
#include <QTest>
#include <QWidget>

using namespace rizeriveva;

namespace {

TRect BoundsOf(const TControl* Control) {
    return Control->BoundsRect();
}

QSizeGrip* GripOf(const TStatusBar* Bar) {
    return detail::WidgetOf(Bar)->findChild<QSizeGrip*>();
}

// The main window's bottom edge as its layout stores it: the status bar and, above it, a
// bottom-aligned bar, each at its stored place.
class StatusBarTest : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        detail::BeginLoading(Form);
        // Room to grow on the 800 x 600 screen, which the size grip keeps the window inside.
        Form->SetBounds(20, 20, 696, 480);
        Status = new TStatusBar(Form);
        detail::BeginLoading(Status);
        Status->SetBounds(0, 434, 688, 19);
        Status->SetParent(Form);
        TaskBar = new TPanel(Form);
        detail::BeginLoading(TaskBar);
        TaskBar->SetBounds(0, 409, 688, 25);
        TaskBar->SetAlign(alBottom);
        TaskBar->SetParent(Form);
        detail::EndLoading(Status);
        detail::EndLoading(TaskBar);
        detail::EndLoading(Form);
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    }

    TForm* Form = nullptr;
    TStatusBar* Status = nullptr;
    TPanel* TaskBar = nullptr;
};

TEST_F(StatusBarTest, IsTheLowestControlAtEverySize) {
    EXPECT_EQ(Status->Align(), alBottom);
    for (QSize Client : {QSize(688, 453), QSize(300, 200), QSize(900, 600)}) {
        SCOPED_TRACE(testing::Message() << Client.width() << " x " << Client.height());
        Form->SetClientWidth(Client.width());
        Form->SetClientHeight(Client.height());
        EXPECT_EQ(BoundsOf(Status),
                  (TRect{0, Client.height() - 19, Client.width(), Client.height()}));
        EXPECT_EQ(BoundsOf(TaskBar),
                  (TRect{0, Client.height() - 44, Client.width(), Client.height() - 19}));
    }
}

TEST_F(StatusBarTest, ItsSizeGripAtTheRightEndResizesTheWindow) {
    QSizeGrip* Grip = GripOf(Status);
    ASSERT_NE(Grip, nullptr);
    ASSERT_TRUE(Grip->isVisible());
    EXPECT_EQ(Grip->geometry().right(), Status->Width() - 1);
    EXPECT_EQ(Grip->geometry().bottom(), Status->Height() - 1);

    const QPoint From = Grip->rect().center();
    QTest::mousePress(Grip, Qt::LeftButton, Qt::NoModifier, From);
    QTest::mouseMove(Grip, From + QPoint(40, 30));
    QTest::mouseRelease(Grip, Qt::LeftButton, Qt::NoModifier, From + QPoint(40, 30));
    EXPECT_TRUE(WaitFor([&] { return Form->Width() == 696 + 40 && Form->Height() == 480 + 30; }))
        << Form->Width() << " x " << Form->Height();
    EXPECT_EQ(Status->Top(), Form->ClientHeight() - 19);
}

TEST_F(StatusBarTest, ShowsNoGripOffAFormOrWhenTurnedOff) {
    Status->SetSizeGrip(false);
    EXPECT_FALSE(GripOf(Status)->isVisible());
    Status->SetSizeGrip(true);
    EXPECT_TRUE(GripOf(Status)->isVisible());

    auto* Panel = new TPanel(Form);
    Panel->SetBounds(0, 0, 300, 100);
    Panel->SetParent(Form);
    auto* OnPanel = new TStatusBar(Form);
    OnPanel->SetParent(Panel);
    EXPECT_EQ(BoundsOf(OnPanel).Bottom, 99); // inside the panel's bevel
    EXPECT_FALSE(GripOf(OnPanel)->isVisible());
}

} // namespace
