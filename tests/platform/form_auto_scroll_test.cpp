// A form whose client area is smaller than its controls scrolls them; one big enough shows no
// scroll bars.
#include "mdi_forms.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/forms/detail/FormSurface.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <QScrollBar>
#include <QTest>

#include <ostream>

using namespace rizeriveva;

namespace {

bool BarShown(const TCustomForm* Form, Qt::Orientation Orientation) {
    const auto* Surface = static_cast<const detail::FormSurface*>(detail::WidgetOf(Form));
    const QScrollBar* Bar = Surface->ScrollBar(Orientation);
    return Bar && Bar->isVisibleTo(detail::WidgetOf(Form));
}

QScrollBar* Bar(const TCustomForm* Form, Qt::Orientation Orientation) {
    return static_cast<const detail::FormSurface*>(detail::WidgetOf(Form))->ScrollBar(Orientation);
}

class AutoScroll : public MDIMainFormTest {
protected:
    void SetUp() override {
        MDIMainFormTest::SetUp();
        Child = TTestChild::CreateChild(Application, "Child"); // client 232 x 133
        Content = new TPanel(Child);
        Content->SetParent(Child);
        Header = new TPanel(Child);
        Header->SetAlign(alTop);
        Header->SetHeight(20);
        Header->SetParent(Child);
        ProcessEvents();
    }

    // As the user drags the child's border: through the windowing system.
    void ResizeClientTo(int Width, int Height) {
        QWidget* Window = detail::WindowOf(Child);
        const QSize Frame = Window->size() - detail::WidgetOf(Child)->size();
        Window->resize(QSize(Width, Height) + Frame);
        ProcessEvents();
    }

    TTestChild* Child = nullptr;
    TPanel* Content = nullptr;
    TPanel* Header = nullptr;
};

struct ReachCase {
    const char* Name;
    TRect Bounds; // of the unaligned control
    bool Horizontal;
    bool Vertical;
};

void PrintTo(const ReachCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ScrollBarsShown : public AutoScroll, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ScrollBarsShown, ExactlyWhereTheControlsReachBeyondTheClientArea) {
    const ReachCase& Case = GetParam();
    const TRect& B = Case.Bounds;
    Content->SetBounds(B.Left, B.Top, B.Right - B.Left, B.Bottom - B.Top);
    ProcessEvents();
    EXPECT_EQ(BarShown(Child, Qt::Horizontal), Case.Horizontal);
    EXPECT_EQ(BarShown(Child, Qt::Vertical), Case.Vertical);
    // The aligned panel spans the whole area that scrolls, and at least what shows of it.
    const int Extent =
        static_cast<detail::FormSurface*>(detail::WidgetOf(Child))->ScrollBarExtent();
    const int Showing = Case.Vertical ? 232 - Extent : 232;
    EXPECT_EQ(Header->Width(), std::max(B.Right, Showing));
}

// The client area is 232 x 133.
const ReachCase kReachCases[] = {
    {"fits", {10, 30, 232, 133}, false, false},
    {"fits exactly at the corner", {0, 0, 232, 133}, false, false},
    {"too wide", {10, 30, 300, 100}, true, false},
    {"too tall", {10, 30, 200, 400}, false, true},
    {"both", {10, 30, 500, 400}, true, true},
    // The horizontal bar takes height: what fitted no longer does.
    {"wide, tall enough only without a bar", {0, 0, 400, 130}, true, true},
    {"tall, narrow enough only without a bar", {0, 0, 230, 400}, true, true},
    {"left of and above the client area", {-100, -100, -10, -10}, false, false},
};
INSTANTIATE_TEST_SUITE_P(Reach, ScrollBarsShown, ::testing::ValuesIn(kReachCases));

// The user scrolls with the bar: the controls move by as much, aligned ones with the area.
TEST_F(AutoScroll, ScrollingMovesTheControlsAndGrowingTheWindowScrollsBack) {
    Content->SetBounds(10, 30, 500, 400);
    ProcessEvents();
    QScrollBar* Vertical = Bar(Child, Qt::Vertical);
    ASSERT_TRUE(Vertical && Vertical->isVisible());
    // A click on the arrow at the end steps one line.
    QTest::mouseClick(Vertical, Qt::LeftButton, {},
                      QPoint(Vertical->width() / 2, Vertical->height() - 3));
    ProcessEvents();
    const int Step = Child->VertScrollPosition();
    EXPECT_GT(Step, 0);
    EXPECT_EQ(Content->Top(), 30 - Step);
    EXPECT_EQ(detail::WidgetOf(Content)->y(), 30 - Step);
    EXPECT_EQ(Header->Top(), -Step) << "the aligned panel scrolls with the area";

    Vertical->setValue(Vertical->maximum()); // as a drag of the thumb to the end
    ProcessEvents();
    EXPECT_EQ(Content->Top() + Content->Height(), Vertical->pageStep())
        << "the controls' bottom edge meets the client area's";

    ResizeClientTo(600, 500);
    EXPECT_FALSE(BarShown(Child, Qt::Horizontal));
    EXPECT_FALSE(BarShown(Child, Qt::Vertical));
    EXPECT_EQ(Child->VertScrollPosition(), 0);
    EXPECT_EQ(Content->BoundsRect(), (TRect{10, 30, 510, 430}));
    EXPECT_EQ(Header->Top(), 0);

    ResizeClientTo(100, 100);
    EXPECT_TRUE(BarShown(Child, Qt::Horizontal));
    EXPECT_TRUE(BarShown(Child, Qt::Vertical));
}

TEST_F(AutoScroll, OffShowsNoBarsAndScrollsBack) {
    Content->SetBounds(10, 30, 500, 400);
    ProcessEvents();
    Bar(Child, Qt::Horizontal)->setValue(50);
    ProcessEvents();
    ASSERT_EQ(Content->Left(), -40);

    Child->SetAutoScroll(false);
    ProcessEvents();
    EXPECT_FALSE(BarShown(Child, Qt::Horizontal));
    EXPECT_FALSE(BarShown(Child, Qt::Vertical));
    EXPECT_EQ(Content->Left(), 10);
    EXPECT_EQ(Header->Width(), 232);
}

// Its client area scrolls the children; the form itself never does.
TEST_F(AutoScroll, AnMDIParentShowsNoBarsOfItsOwn) {
    auto* Far = new TPanel(Main);
    Far->SetBounds(2000, 2000, 50, 50);
    Far->SetParent(Main);
    ProcessEvents();
    EXPECT_FALSE(BarShown(Main, Qt::Horizontal));
    EXPECT_FALSE(BarShown(Main, Qt::Vertical));
}

} // namespace
