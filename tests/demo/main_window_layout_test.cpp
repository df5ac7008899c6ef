/*
 * Checks that the main window's bars, client area and task buttons sit where they should after
 * each of a series of size changes. ExpectLaidOutFor derives the expected rectangles from the
 * client size alone and compares them with the controls' bounds and, for the status bar, task bar
 * and client area, with the Qt widgets' geometry. The test calls it once without children and
 * then, with three open, after each resize. Each case supplies its own way of resizing.
 */
#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/detail/FormAccess.h>

#include <QMdiArea>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <ostream>

using namespace rizeriveva;
using namespace demo;

namespace {

constexpr int PanelHeight = 49;
constexpr int BarHeight = 25;
constexpr int StatusHeight = 19;

// The tool panel on top, the status bar lowest, the task bar directly above it, the client
// area in between; the bar's buttons laid out again for its new width.
void ExpectLaidOutFor(int ClientWidth, int ClientHeight) {
    SCOPED_TRACE(testing::Message() << "client " << ClientWidth << " x " << ClientHeight);
    ASSERT_EQ(DemoMain->ClientWidth(), ClientWidth);
    ASSERT_EQ(DemoMain->ClientHeight(), ClientHeight);
    // The positions are worked out from the bottom up. For a client of 688 x 453 the status bar
    // starts at 453 - 19 = 434, the task bar at 434 - 25 = 409, and the client area is 409 - 49 =
    // 360 high.
    const int StatusTop = ClientHeight - StatusHeight;
    const int BarTop = StatusTop - BarHeight;
    EXPECT_EQ(DemoMain->Panel1->BoundsRect(), TRect({0, 0, ClientWidth, PanelHeight}));
    EXPECT_EQ(DemoMain->StatusBar1->BoundsRect(), TRect({0, StatusTop, ClientWidth, ClientHeight}));
    EXPECT_EQ(Bar()->BoundsRect(), TRect({0, BarTop, ClientWidth, StatusTop}));
    EXPECT_EQ(detail::WidgetOf(DemoMain->StatusBar1)->geometry(),
              QRect(0, StatusTop, ClientWidth, StatusHeight));
    EXPECT_EQ(detail::WidgetOf(Bar())->geometry(), QRect(0, BarTop, ClientWidth, BarHeight));
    EXPECT_EQ(detail::MDIClientOf(DemoMain)->geometry(),
              QRect(0, PanelHeight, ClientWidth, BarTop - PanelHeight));

    const int Count = Bar()->ButtonCount();
    // Buttons are 200 wide until they no longer fit, then share the width in whole pixels: three
    // in 400 get 133 each and leave one pixel over. The max avoids a division by zero when no
    // child is open.
    const int Width = std::min(200, ClientWidth / std::max(Count, 1));
    for (int K = 0; K < Count; ++K) {
        EXPECT_EQ(Bar()->Buttons(K)->BoundsRect(),
                  TRect({K * Width, 0, (K + 1) * Width, BarHeight}))
            << "button " << K;
    }
}

struct ResizeCase {
    const char* Name;
    void (*ResizeClientTo)(int Width, int Height);
};

void PrintTo(const ResizeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class MainWindowLayout : public DemoTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(MainWindowLayout, AfterEachResizeTheBarStandsOnTheStatusBarAndTheClientAreaEndsAtIt) {
    ExpectLaidOutFor(688, 453);
    ASSERT_EQ(OpenChildrenABC().size(), 3u);
    // The list mixes growing and shrinking and ends at the starting size, so the buttons must also
    // widen again, from 100 at width 300 to 200 at 688.
    const QSize Sizes[] = {{900, 600}, {400, 300}, {1000, 200}, {300, 150}, {688, 453}};
    for (QSize Size : Sizes) {
        GetParam().ResizeClientTo(Size.width(), Size.height());
        ProcessEvents();
        ExpectLaidOutFor(Size.width(), Size.height());
    }
}

const ResizeCase kResizeCases[] = {
    {"BySetBounds",
     [](int Width, int Height) {
         // Outer size: the classic frame is 8 wide and 27 high.
         DemoMain->SetBounds(DemoMain->Left(), DemoMain->Top(), Width + 8, Height + 27);
     }},
    {"ByTheWindowingSystem",
     [](int Width, int Height) {
         // QWidget::resize takes the size without the window frame, so nothing is added here.
         detail::WindowOf(DemoMain)->resize(Width, Height);
     }},
};

INSTANTIATE_TEST_SUITE_P(MainWindowLayout, MainWindowLayout, ::testing::ValuesIn(kResizeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
