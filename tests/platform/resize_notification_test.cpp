/*
 * Checks when a control is told that its size has changed: after the size is stored, only if it
 * has a window, and not while a layout is being read. A panel logs the size it finds at each
 * notification, and the tests compare that log with the expected list. One test runs short series
 * of setter calls with and without a window or loading; the other takes an aligned bar through
 * loading, showing and a resize of the window.
 */
#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <QWidget>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

using namespace rizeriveva;

namespace {

// Records the size it has stored each time it is told of a size change.
class TSizeProbe : public TPanel {
public:
    using TPanel::TPanel;
    std::vector<std::pair<int, int>> SizesSeen;

protected:
    // The size is read before the base class runs, so the log holds what was stored at the moment
    // of the call.
    void Resize() override {
        SizesSeen.emplace_back(Width(), Height());
        TPanel::Resize();
    }
};

using TSizes = std::vector<std::pair<int, int>>;

struct ResizeCase {
    const char* Name;
    bool OnShownForm; // parented to a shown form, so that it has a window
    bool Loading;     // a layout holding it is being read
    std::function<void(TSizeProbe&)> Act;
    TSizes Seen;
};

void PrintTo(const ResizeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ResizeNotification : public GuiTest, public ::testing::WithParamInterface<ResizeCase> {};

// The first call changes only the width and leaves the panel's initial height of 41; the second
// keeps the width and changes the height. A panel that is told of both logs 300 x 41, then 300 x
// 50.
void Grow(TSizeProbe& Panel) {
    Panel.SetWidth(300);
    Panel.SetBounds(5, 5, 300, 50);
}

TEST_P(ResizeNotification, ComesAfterTheSizeIsStoredOnlyWithAWindowAndNotWhileLoading) {
    const ResizeCase& Case = GetParam();
    auto* Form = new TForm(Application);
    Form->SetBounds(200, 100, 400, 300);
    auto* Panel = new TSizeProbe(Form);
    if (Case.OnShownForm) {
        Form->Show();
        Panel->SetParent(Form);
    }
    EXPECT_EQ(Panel->HandleAllocated(), Case.OnShownForm);
    if (Case.Loading) {
        // Loading is not ended before the checks, so a notification held back until then would not
        // show up here.
        detail::BeginLoading(Form);
        detail::BeginLoading(Panel);
    }
    Case.Act(*Panel);
    EXPECT_EQ(Panel->SizesSeen, Case.Seen);
    EXPECT_EQ(Panel->Width(), 300) << "the size is stored whatever happens";
}

const ResizeCase kResizeCases[] = {
    {"WithAWindowEachSizeChange", true, false, Grow, {{300, 41}, {300, 50}}},
    {"WithoutAWindowOnlyStored", false, false, Grow, {}},
    {"WhileLoadingOnlyStored", true, true, Grow, {}},
    {"AMoveIsNoSizeChange",
     true,
     false,
     [](TSizeProbe& Panel) {
         // Only this call changes the size. The next moves the panel but repeats 300 x 41, and the
         // last changes just its left edge, so one entry is expected.
         Panel.SetWidth(300);
         Panel.SetBounds(40, 30, 300, 41);
         Panel.SetLeft(2);
     },
     {{300, 41}}},
};

INSTANTIATE_TEST_SUITE_P(Resize, ResizeNotification, ::testing::ValuesIn(kResizeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class ResizeOfAnAlignedBar : public GuiTest {};

TEST_F(ResizeOfAnAlignedBar, NotWhileReadAndThenOnEveryChangeOfTheWindowsWidth) {
    auto* Form = new TForm(Application);
    detail::BeginLoading(Form);
    Form->SetBounds(200, 100, 408, 327);
    auto* Bar = new TSizeProbe(Form);
    detail::BeginLoading(Bar);
    Bar->SetBounds(0, 200, 185, 25);
    Bar->SetAlign(alBottom);
    Bar->SetParent(Form);
    // Loading ends for the bar before the form that holds it, the reverse of the order in which it
    // began.
    detail::EndLoading(Bar);
    detail::EndLoading(Form);
    Form->Show();
    EXPECT_TRUE(Bar->SizesSeen.empty()) << "nothing while the layout was read";
    // Alignment has replaced the designed width of 185 by the form's client width, 400 of the 408
    // set, and yet nothing was logged.
    EXPECT_EQ(Bar->Width(), 400);

    // The user widens the window: the bar is aligned anew and told of its new size.
    detail::WidgetOf(Form)->resize(520, 300);
    ASSERT_TRUE(WaitFor([&] { return !Bar->SizesSeen.empty(); }));
    EXPECT_EQ(Bar->SizesSeen, TSizes({{520, 25}}));
    detail::WidgetOf(Form)->resize(520, 250); // taller or shorter: the bar moves but keeps its size
    ProcessEvents();
    EXPECT_EQ(Bar->SizesSeen.size(), 1u);
    EXPECT_EQ(Bar->Top(), 250 - 25);
}

} // namespace
