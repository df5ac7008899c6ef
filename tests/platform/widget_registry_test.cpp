#include "gui_test.h"
#include <rizeriveva/controls/detail/WidgetRegistry.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QApplication>
#include <QFont>
#include <QWidget>

#include <memory>

namespace {

class WidgetRegistryTest : public GuiTest {};

// A widget that Qt deletes behind its control's back (with a Qt parent, say) leaves nothing
// that a later widget, quite likely at the same address, or a walk over all controls could
// trip over once the control is gone too.
TEST_F(WidgetRegistryTest, AWidgetDeletedBehindItsControlsBackLeavesNoTrace) {
    auto* Label = new TLabel(nullptr);
    auto* Stray = new QWidget;
    detail::RegisterWidget(Stray, Label);
    EXPECT_EQ(detail::ControlOf(Stray), Label);
    delete Stray;
    delete Label;

    for (int K = 0; K < 4; ++K) {
        const auto Next = std::make_unique<QWidget>();
        EXPECT_EQ(detail::ControlOf(Next.get()), nullptr);
    }
    // A change of the application's font goes to every control there is.
    const QFont Saved = QApplication::font();
    QFont Bigger = Saved;
    Bigger.setPixelSize(23);
    QApplication::setFont(Bigger);
    QApplication::setFont(Saved);
}

} // namespace
