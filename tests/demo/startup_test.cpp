#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAbstractSpinBox>

using namespace rizeriveva;
using namespace demo;

namespace {

using StartUp = DemoProgramTest;

// The bar starts from its own stored settings, which the three option controls agree with, so
// no handler may run to bring them in line: not while the layout is read, nor when the window
// is shown and its first control takes the focus.
TEST_F(StartUp, TheBarIsEmptyTheControlsAgreeWithItAndNoHandlerRuns) {
    Application->CreateForm(DemoMain);
    ASSERT_NE(DemoMain, nullptr);
    EXPECT_EQ(Application->MainForm(), DemoMain);
    EXPECT_EQ(DemoMain->Caption(), "RIZErivEva Demo");

    int HandlerRuns = 0;
    auto Counted = [&HandlerRuns](TNotifyEvent& Event) {
        ASSERT_TRUE(Event) << "the layout connects every handler";
        Event = [&HandlerRuns, Handler = Event](TObject* Sender) {
            ++HandlerRuns;
            Handler(Sender);
        };
    };
    Counted(DemoMain->ButtonWidthSpe->OnChange);
    Counted(DemoMain->FlatButtonsChk->OnClick);
    Counted(DemoMain->HotGlyphsChk->OnClick);
    for (TSpeedButton* NewChild : {DemoMain->NewChildABtn, DemoMain->NewChildBBtn,
                                   DemoMain->NewChildCBtn, DemoMain->NewChildDBtn})
        Counted(NewChild->OnClick);

    DemoMain->Show();
    ASSERT_TRUE(ActivateWindow(detail::WidgetOf(DemoMain)));
    ProcessEvents();

    EXPECT_EQ(HandlerRuns, 0);
    EXPECT_EQ(DemoMain->MDIChildCount(), 0);
    EXPECT_EQ(Application->ComponentCount(), 1) << "the main window alone";
    EXPECT_EQ(Bar()->ButtonCount(), 0);
    EXPECT_EQ(Bar()->ControlCount(), 0);
    EXPECT_TRUE(Bar()->FlatButtons());
    EXPECT_TRUE(Bar()->UseHotGlyphs());
    EXPECT_EQ(Bar()->ButtonWidth(), 200);
    EXPECT_EQ(Bar()->Images(), DemoMain->RegImageList);
    EXPECT_EQ(Bar()->HotImages(), DemoMain->HotImageList);
    EXPECT_TRUE(DemoMain->FlatButtonsChk->Checked());
    EXPECT_TRUE(DemoMain->HotGlyphsChk->Checked());
    EXPECT_EQ(WidthField()->text().toStdString(), "200");
    EXPECT_EQ(DemoMain->ButtonWidthSpe->Value(), 200);
    EXPECT_EQ(DemoMain->RegImageList->Count(), 4);
    EXPECT_EQ(DemoMain->HotImageList->Count(), 4);
}

} // namespace
