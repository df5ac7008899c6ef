/*
 * Drives a task bar to the edges of what it can hold, in number of buttons and in button width.
 * The count tests fill the bar from a single filler window and then add further buttons, which
 * makes AddButton open a modal warning before it returns. BoxHandler runs a callback while that
 * warning is open, so a test can resize the host or delete a window, or the bar itself, in the
 * middle of the call. The checks after AddButton returns show how the bar coped.
 */
#include "task_bar_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace rizeriveva;

namespace {

const QString Warning = "Too many windows to display taskbar button";

// Runs WhileOpen inside each message box that opens, then answers it with OK.
class BoxHandler {
public:
    explicit BoxHandler(std::function<void()> WhileOpen) : FWhileOpen(std::move(WhileOpen)) {
        FTimer.setInterval(5);
        // The box blocks its caller in an event loop of its own, which still delivers timer ticks,
        // so polling reaches a box that the test body cannot.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Box || !Box->isVisible() || Box->property("answered").toBool())
                return;
            // Set before the callback runs: a tick delivered while the callback handles events
            // then finds the box already marked, and neither records nor clicks it twice.
            Box->setProperty("answered", true);
            Texts.push_back(Box->text());
            FWhileOpen();
            Box->button(QMessageBox::Ok)->click();
        });
        FTimer.start();
    }
    std::vector<QString> Texts;

private:
    std::function<void()> FWhileOpen;
    QTimer FTimer;
};

class TaskBarLimitsTest : public TaskBarTest {
protected:
    // One window may hold any number of buttons, so one fills the bar.
    void FillTo(int Count) {
        TForm* Filler = NewWindow("Filler");
        // Does nothing once Count is reached, so FillTo(3) after FillTo(2) adds one button. Up to
        // 254 no warning opens, hence no handler is needed yet.
        while (Bar->ButtonCount() < Count)
            Bar->AddButton(Filler, "Filler", 0);
    }
};

TEST_F(TaskBarLimitsTest, WarnsFromThe255thButtonAndRefusesThe257th) {
    FillTo(253);
    MessageBoxAnswerer Answerer;
    const struct {
        int CountAfter;
        int Warnings;
        // Warnings is a running total: from 253 buttons, the first add is silent, the next two
        // warn and succeed, and the fourth warns but leaves the count at 256.
        bool Added;
    } Steps[] = {{254, 0, true}, {255, 1, true}, {256, 2, true}, {256, 3, false}};

    for (const auto& Step : Steps) {
        SCOPED_TRACE("button " + std::to_string(Bar->ButtonCount() + 1));
        TForm* Window = NewWindow("Window");
        Bar->AddButton(Window, "Window", 1);
        EXPECT_EQ(Bar->ButtonCount(), Step.CountAfter);
        EXPECT_EQ(Answerer.Count(), Step.Warnings);
        EXPECT_EQ(ButtonOf(Window) != nullptr, Step.Added);
        EXPECT_EQ(Bar->ControlCount(), Step.CountAfter);
    }
    for (const QString& Text : Answerer.Texts)
        EXPECT_EQ(Text, Warning);
    ASSERT_FALSE(Answerer.Captions.empty());
    EXPECT_EQ(Answerer.Captions[0], QString::fromStdString(Application->Title()));
}

TEST_F(TaskBarLimitsTest, WarningShowsBeforeTheButtonExistsAndArrangementsMeanwhileSeeLiveButtons) {
    FillTo(254);
    std::vector<int> ButtonsWhileOpen;
    TRect LastWhileOpen;
    BoxHandler Handler([&] {
        ButtonsWhileOpen.push_back(Bar->ControlCount());
        SetHostClientWidth(254); // the bar lays out 254 buttons, one pixel each
        LastWhileOpen = Bar->Buttons(Bar->ButtonCount() - 1)->BoundsRect();
    });

    Bar->AddButton(NewWindow(), "Window", 0);

    ASSERT_EQ(Handler.Texts.size(), 1u);
    EXPECT_EQ(ButtonsWhileOpen, std::vector<int>{254});
    EXPECT_EQ(LastWhileOpen, (TRect{253, 0, 254, Bar->Height()}));
    EXPECT_EQ(Bar->ButtonCount(), 255);
    // 254 pixels shared by 255 buttons is 0 in integer division.
    EXPECT_EQ(Bar->Buttons(254)->Width(), 0);
}

// As a user can type into the demonstration's width field: the buttons keep the bounds the bar
// works out, however far off the window system's range, and Qt gets bounds it can represent.
TEST_F(TaskBarLimitsTest, ButtonWidthsAtTheEndsOfTheRangeAreKeptWhileQtGetsWhatItCanShow) {
    const int Widths[] = {INT_MIN, INT_MIN + 1, -1073741824, -1, 0, INT_MAX - 1, INT_MAX};
    for (int Count : {2, 3}) {
        FillTo(Count);
        for (int Width : Widths) {
            SCOPED_TRACE(std::to_string(Count) + " buttons of " + std::to_string(Width));
            Bar->SetButtonWidth(Width);
            // The product needs 64 bits, as INT_MAX * 2 overflows int. Buttons too wide together
            // share the bar equally; a negative width never exceeds it and is kept as it is.
            const int Expected =
                std::int64_t{Width} * Count > Bar->Width() ? Bar->Width() / Count : Width;
            std::int32_t Left = 0;
            for (int K = 0; K < Bar->ButtonCount(); ++K) {
                THZTaskButton* Button = Bar->Buttons(K);
                EXPECT_EQ(Button->Width(), Expected);
                EXPECT_EQ(Button->Left(), Left);
                // Positions wrap at 32 bits: with INT_MIN the second button is at INT_MIN, and the
                // third is back at 0.
                Left = static_cast<std::int32_t>(std::int64_t{Left} + Expected);
                const QRect Shown = detail::WidgetOf(Button)->geometry();
                EXPECT_LE(std::abs(Shown.left()), 32767);
                EXPECT_LE(Shown.width(), 32767);
                EXPECT_GE(Shown.width(), 0);
            }
            Bar->Repaint();
        }
    }
}

TEST_F(TaskBarLimitsTest, WindowFreedWhileTheWarningIsOpenGetsNoButton) {
    FillTo(254);
    TForm* Window = NewWindow("Window");
    // AddButton is still running with this pointer as its argument, so it has to notice the
    // deletion before it makes a button.
    BoxHandler Handler([&] { delete Window; });

    Bar->AddButton(Window, "Window", 0);

    EXPECT_EQ(Handler.Texts.size(), 1u);
    EXPECT_EQ(Bar->ButtonCount(), 254);
    EXPECT_EQ(Bar->ControlCount(), 254);
}

// The box's loop may end any other window of the bar, a filler as the 254th button was: the new
// one takes the freed place, and every arrangement since sees live buttons only.
TEST_F(TaskBarLimitsTest, AnotherWindowFreedWhileTheWarningIsOpenLosesOnlyItsOwnButton) {
    FillTo(253);
    TForm* Other = NewWindow("Other");
    Bar->AddButton(Other, "Other", 0);
    TForm* Window = NewWindow("Window");
    BoxHandler Handler([&] {
        delete Other;
        SetHostClientWidth(300);
    });

    Bar->AddButton(Window, "Window", 0);

    EXPECT_EQ(Handler.Texts.size(), 1u);
    EXPECT_EQ(Bar->ButtonCount(), 254);
    EXPECT_EQ(Bar->ControlCount(), 254);
    ASSERT_NE(ButtonOf(Window), nullptr);
    EXPECT_EQ(Bar->Buttons(253), ButtonOf(Window));
}

TEST_F(TaskBarLimitsTest, BarFreedWhileTheWarningIsOpenEndsTheAdd) {
    FillTo(254);
    TForm* Window = NewWindow("Window");
    BoxHandler Handler([&] {
        // Deletes the object whose AddButton is still on the stack; the call must return without
        // touching its members.
        delete Bar;
        Bar = nullptr;
    });

    Bar->AddButton(Window, "Window", 0);

    EXPECT_EQ(Handler.Texts.size(), 1u);
    EXPECT_EQ(Bar, nullptr);
}

} // namespace
