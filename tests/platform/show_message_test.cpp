/*
 * Checks that ShowMessage returns only after its box is closed, and what the box shows; the
 * answerer must exist before the call, as it closes each box and records its caption, text and
 * buttons.
 */
#include "gui_test.h"
#include <rizeriveva/app/Dialogs.h>

using namespace rizeriveva;

namespace {

TEST(ShowMessage, ModalBoxCaptionedWithTheTitleHoldingTheTextAndOneOKButton) {
    MessageBoxAnswerer Answerer;
    ShowMessage("Too many windows to display taskbar button");
    ASSERT_EQ(Answerer.Count(), 1) << "returns only once the box is closed";
    EXPECT_EQ(Answerer.Captions[0], QString::fromStdString(Application->Title()));
    EXPECT_EQ(Answerer.Texts[0], "Too many windows to display taskbar button");
    EXPECT_EQ(Answerer.ButtonCounts[0], 1);
    EXPECT_FALSE(Answerer.HadIcons[0]);
    EXPECT_LE(Answerer.OffCentre[0].x(), 1);
    EXPECT_LE(Answerer.OffCentre[0].y(), 1);

    Application->SetTitle("Demo");
    ShowMessage("Second");
    // Emptied before the next assertion, which would leave the test on failure with the title
    // still set for later ones.
    Application->SetTitle("");
    ASSERT_EQ(Answerer.Count(), 2);
    EXPECT_EQ(Answerer.Captions[1], "Demo");
}

} // namespace
