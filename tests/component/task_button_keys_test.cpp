#include "task_bar_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>
#include <ostream>
#include <vector>

using namespace rizeriveva;

namespace {

struct SlotChange {
    const char* Name;
    // Takes the button of one of the ten windows off the bar, Windows[Gone]'s.
    std::function<void(RIZErivEva* Bar, const std::vector<TForm*>& Windows)> Act;
    int Gone;
};

void PrintTo(const SlotChange& Change, std::ostream* Out) {
    *Out << Change.Name;
}

QString FirstKeyBinding(THZTaskButton* Button) {
    QAccessibleInterface* Interface =
        QAccessible::queryAccessibleInterface(detail::WidgetOf(Button));
    const QStringList Bindings = Interface->actionInterface()->keyBindingsForAction(
        QAccessibleActionInterface::pressAction());
    return Bindings.value(0);
}

class TaskButtonKeys : public TaskBarTest, public ::testing::WithParamInterface<SlotChange> {
protected:
    // Slots 0 to 8 have Alt+1 to Alt+9, each published to assistive tools; the others none.
    void ExpectNumbered() const {
        for (int K = 0; K < Bar->ButtonCount(); ++K) {
            SCOPED_TRACE(K);
            const bool Numbered = K < 9;
            EXPECT_EQ(Bar->Buttons(K)->ShortCut(), Numbered ? ShortCut('1' + K, ssAlt) : scNone);
            EXPECT_EQ(FirstKeyBinding(Bar->Buttons(K)),
                      Numbered ? QString("Alt+%1").arg(K + 1) : QString());
        }
    }
};

// Slots close up when a button goes, whoever takes it; the keys go with the slots, so that
// Alt+1 is always the leftmost button, and the tenth window's button gets Alt+9 when it moves up.
TEST_P(TaskButtonKeys, TheKeysFollowTheSlots) {
    std::vector<TForm*> Windows;
    for (int K = 0; K < 10; ++K) {
        Windows.push_back(NewChild("Child " + std::to_string(K)));
        Bar->AddButton(Windows.back(), Windows.back()->Caption(), 0);
    }
    ExpectNumbered();
    ASSERT_EQ(Bar->Buttons(9)->ShortCut(), scNone);

    GetParam().Act(Bar, Windows);
    ASSERT_EQ(Bar->ButtonCount(), 9);
    ExpectNumbered();
    EXPECT_EQ(Bar->Buttons(8)->Form(), Windows[9]);

    // The key of the slot that the next button moved into brings that button's window; clicking
    // leaves Down to the window's activation, which nobody here answers.
    const int Slot = GetParam().Gone;
    TCustomForm* Expected = Bar->Buttons(Slot)->Form();
    ASSERT_FALSE(Expected->Active());
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_1 + Slot),
                    Qt::AltModifier);
    EXPECT_TRUE(WaitFor([&] { return Expected->Active(); }));
    for (int K = 0; K < Bar->ButtonCount(); ++K)
        EXPECT_FALSE(Bar->Buttons(K)->Down()) << K;
}

const SlotChange kSlotChanges[] = {
    {"RemoveButtonOfTheFirst",
     [](RIZErivEva* Bar, auto& Windows) { Bar->RemoveButton(Windows[0]); }, 0},
    {"RemoveButtonInTheMiddle",
     [](RIZErivEva* Bar, auto& Windows) { Bar->RemoveButton(Windows[4]); }, 4},
    {"WindowFreedBehindTheBarsBack", [](RIZErivEva*, auto& Windows) { delete Windows[0]; }, 0},
    {"ButtonFreedBehindTheBarsBack", [](RIZErivEva* Bar, auto&) { delete Bar->Buttons(2); }, 2},
};

INSTANTIATE_TEST_SUITE_P(TaskBar, TaskButtonKeys, ::testing::ValuesIn(kSlotChanges),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
