// A child dragged smaller than its text scrolls; its memo keeps its own rules.
#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/forms/detail/FormSurface.h>

#include <QAbstractScrollArea>
#include <QScrollBar>

using namespace rizeriveva;
using namespace demo;

namespace {

// A form may have no scroll bar object for an orientation, which counts as not shown. isVisibleTo
// asks about the bar relative to its surface, so the answer does not depend on whether the windows
// above are shown.
bool FormBarShown(const TCustomForm* Form, Qt::Orientation Orientation) {
    const auto* Surface = static_cast<const detail::FormSurface*>(detail::WidgetOf(Form));
    const QScrollBar* Bar = Surface->ScrollBar(Orientation);
    return Bar && Bar->isVisibleTo(Surface);
}

TEST_F(DemoTest, AChildSmallerThanItsTextScrollsAndItsMemoShowsNoBarsOfItsOwn) {
    TDemoChild* Child = ClickNewChild(DemoMain->NewChildABtn);
    ASSERT_NE(Child, nullptr);
    EXPECT_FALSE(FormBarShown(Child, Qt::Horizontal)) << "the layout's size holds it all";
    EXPECT_FALSE(FormBarShown(Child, Qt::Vertical));

    QWidget* Frame = detail::WindowOf(Child);
    Frame->resize(Frame->size() - QSize(200, 120)); // as a drag of the border
    ProcessEvents();
    EXPECT_TRUE(FormBarShown(Child, Qt::Horizontal));
    EXPECT_TRUE(FormBarShown(Child, Qt::Vertical));
    // findChild looks at descendants only, so when it finds none the memo's widget itself is tried
    // as the scroll area.
    auto* MemoArea = detail::WidgetOf(Child->Memo1)->findChild<QAbstractScrollArea*>();
    if (!MemoArea)
        MemoArea = qobject_cast<QAbstractScrollArea*>(detail::WidgetOf(Child->Memo1));
    ASSERT_NE(MemoArea, nullptr);
    EXPECT_FALSE(MemoArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(MemoArea->verticalScrollBar()->isVisible());
    // The width is unchanged although the frame lost 200 pixels, which is why the form has to
    // scroll instead of the memo shrinking.
    EXPECT_EQ(Child->Memo1->Width(), 493) << "the memo keeps its size";
}

} // namespace
