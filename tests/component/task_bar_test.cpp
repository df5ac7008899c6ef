/*
 * Covers the bar's ordinary behaviour: its defaults, how it lays out buttons, what adding,
 * removing and pressing do, and how settings reach the buttons. An arrangement gives each button
 * the set width if all of them fit, else an equal whole-number share of the bar. Adding a button,
 * setting the width and resizing the bar start an arrangement, while removing a button does not.
 * Most tests fill the bar through AddWindows and then compare the slots, which run from left to
 * right in the order of adding.
 */
#include "task_bar_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

using namespace rizeriveva;

namespace {

// Lists the windows in slot order. A window with several buttons appears once for each, and the
// cast is unchecked, so the bar may hold only TForm windows.
std::vector<TForm*> WindowsOf(const RIZErivEva* Bar) {
    std::vector<TForm*> Windows;
    for (int K = 0; K < Bar->ButtonCount(); ++K)
        Windows.push_back(static_cast<TForm*>(Bar->Buttons(K)->Form()));
    return Windows;
}

class TaskBarButtonsTest : public TaskBarTest {
protected:
    // Numbering starts at 0 on every call, so a second call repeats captions and image indexes.
    // The result holds just the windows of this call.
    std::vector<TForm*> AddWindows(int Count) {
        std::vector<TForm*> Windows;
        for (int K = 0; K < Count; ++K) {
            Windows.push_back(NewWindow("Window " + std::to_string(K)));
            Bar->AddButton(Windows.back(), Windows.back()->Caption(), K);
        }
        return Windows;
    }
};

TEST(TaskBarSettingsTest, NewBarIsEmptyWithItsDefaults) {
    // Without an owner or parent there is nothing to align to, so the bar keeps its own default
    // size.
    RIZErivEva Bar(nullptr);
    EXPECT_EQ(Bar.ButtonCount(), 0);
    EXPECT_EQ(Bar.ButtonWidth(), 200);
    EXPECT_TRUE(Bar.FlatButtons());
    EXPECT_TRUE(Bar.UseHotGlyphs());
    EXPECT_EQ(Bar.Images(), nullptr);
    EXPECT_EQ(Bar.HotImages(), nullptr);
    EXPECT_EQ(Bar.Align(), alBottom);
    EXPECT_EQ(Bar.Height(), 25);
    EXPECT_EQ(Bar.Width(), 185);
    EXPECT_EQ(Bar.Caption(), " ");
    EXPECT_EQ(Bar.ControlCount(), 0);

    // Giving the bar a name must not replace its blank caption.
    Bar.SetName("HZTaskBar1");
    EXPECT_EQ(Bar.Caption(), " ");
}

// A screen reader hears the bar as a tool bar named for what it holds; its caption, a blank or
// whatever a program puts there, is no name for it.
TEST(TaskBarSettingsTest, AssistiveToolsKnowTheBarAsAToolBarNamedWindows) {
    RIZErivEva Bar(nullptr);
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(detail::WidgetOf(&Bar));
    ASSERT_NE(Interface, nullptr);
    EXPECT_EQ(Interface->role(), QAccessible::ToolBar);
    EXPECT_EQ(Interface->text(QAccessible::Name), "Windows");
    Bar.SetCaption("Open documents");
    // The same interface is asked again after the caption changed, which shows that the name does
    // not follow it.
    EXPECT_EQ(Interface->text(QAccessible::Name), "Windows");
    EXPECT_EQ(Bar.Caption(), "Open documents");
}

// Width is the width expected for each button, not the one set, which stays at the default of 200.
// Lefts must not hold more entries than Count, since the test cuts that many from the real list.
struct Arrangement {
    int BarWidth;
    int Count;
    int Width;
    std::vector<int> Lefts; // of the first few buttons
};

std::ostream& operator<<(std::ostream& Out, const Arrangement& Case) {
    return Out << Case.Count << " buttons on " << Case.BarWidth;
}

class ArrangementTest : public TaskBarButtonsTest,
                        public ::testing::WithParamInterface<Arrangement> {};

TEST_P(ArrangementTest, ButtonsShareTheBarWhenTheyNoLongerFit) {
    const Arrangement Case = GetParam();
    SetHostClientWidth(Case.BarWidth);
    // Checks first that the bar follows its host's width, as the expected values depend on it.
    ASSERT_EQ(Bar->Width(), Case.BarWidth);

    AddWindows(Case.Count);

    ASSERT_EQ(Bar->ButtonCount(), Case.Count);
    for (int K = 0; K < Case.Count; ++K) {
        SCOPED_TRACE("slot " + std::to_string(K));
        EXPECT_EQ(Bar->Buttons(K)->Width(), Case.Width);
        EXPECT_EQ(Bar->Buttons(K)->Left(), K * Case.Width);
        EXPECT_EQ(Bar->Buttons(K)->Top(), 0);
        EXPECT_EQ(Bar->Buttons(K)->Height(), Bar->Height());
    }
    const std::vector<int> Lefts = ButtonLefts();
    EXPECT_EQ(std::vector<int>(Lefts.begin(), Lefts.begin() + Case.Lefts.size()), Case.Lefts);
}

// Three buttons need 600 pixels and fit on 688, and on 600 exactly. Four would need 800, so each
// gets 688 / 4 = 172. Five get 137 and leave 3 pixels unused at the right. With 101 buttons on 100
// pixels the share is 0 and they all stand at 0.
INSTANTIATE_TEST_SUITE_P(WidthsAndCounts, ArrangementTest,
                         ::testing::Values(Arrangement{688, 3, 200, {0, 200, 400}},
                                           Arrangement{688, 4, 172, {0, 172, 344, 516}},
                                           Arrangement{688, 5, 137, {0, 137, 274, 411, 548}},
                                           Arrangement{600, 3, 200, {0, 200, 400}},
                                           Arrangement{100, 101, 0, {0, 0, 0}}));

// Run is a plain function pointer, so the lambdas given to it cannot capture anything and receive
// the test and the bar as arguments. It takes the base class because RemovalGapTest is declared
// further down.
struct Trigger {
    const char* Name;
    void (*Run)(TaskBarButtonsTest& Test, RIZErivEva* Bar);
};

std::ostream& operator<<(std::ostream& Out, const Trigger& Case) {
    return Out << Case.Name;
}

// The public methods let the lambdas outside the class reach what the fixtures keep protected,
// such as AddWindows.
class RemovalGapTest : public TaskBarButtonsTest, public ::testing::WithParamInterface<Trigger> {
public:
    void Widen() { SetHostClientWidth(BarWidth + 100); }
    void AddOne() { AddWindows(1); }
};

TEST_P(RemovalGapTest, RemovalLeavesAGapUntilTheNextArrangement) {
    std::vector<TForm*> Windows = AddWindows(3);
    THZTaskButton* Third = Bar->Buttons(2);

    Bar->RemoveButton(Windows[1]);

    ASSERT_EQ(Bar->ButtonCount(), 2);
    EXPECT_EQ(Bar->Buttons(1), Third);
    EXPECT_EQ(Bar->ImageIndexes(1), 2);
    EXPECT_EQ(Bar->ControlCount(), 2);
    // The third button keeps its place at 400 although it is now in slot 1. The next arrangement
    // moves it to 200.
    EXPECT_EQ(ButtonLefts(), (std::vector<int>{0, 400}));

    GetParam().Run(*this, Bar);
    EXPECT_EQ(Bar->Buttons(0)->Left(), 0);
    EXPECT_EQ(Bar->Buttons(1)->Left(), 200);
}

INSTANTIATE_TEST_SUITE_P(Arrangements, RemovalGapTest,
                         ::testing::Values(Trigger{"AddButton",
                                                   [](TaskBarButtonsTest& Test, RIZErivEva*) {
                                                       static_cast<RemovalGapTest&>(Test).AddOne();
                                                   }},
                                           Trigger{"ButtonWidth",
                                                   [](TaskBarButtonsTest&, RIZErivEva* Bar) {
                                                       // 200 is already the current width, so setting an
                                                       // unchanged value must arrange the buttons too.
                                                       Bar->SetButtonWidth(200);
                                                   }},
                                           Trigger{"BarWidth",
                                                   [](TaskBarButtonsTest& Test, RIZErivEva*) {
                                                       static_cast<RemovalGapTest&>(Test).Widen();
                                                   }}),
                         [](const ::testing::TestParamInfo<Trigger>& Info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so Trigger names have no spaces.
                             return std::string(Info.param.Name);
                         });

TEST_F(TaskBarButtonsTest, RequestsAboutUnknownWindowsChangeNothing) {
    std::vector<TForm*> Windows = AddWindows(2);
    // One button is pressed beforehand so that a stray change of the down state would show.
    Bar->PressButton(Windows[0]);
    const std::vector<int> Lefts = ButtonLefts();
    TForm* Stranger = NewWindow("Stranger");

    Bar->RemoveButton(Stranger);
    Bar->PressButton(Stranger);
    Bar->RemoveButton(nullptr);
    Bar->PressButton(nullptr);

    EXPECT_EQ(WindowsOf(Bar), Windows);
    EXPECT_EQ(ButtonLefts(), Lefts);
    EXPECT_TRUE(Bar->Buttons(0)->Down());
    EXPECT_FALSE(Bar->Buttons(1)->Down());
}

TEST_F(TaskBarButtonsTest, PressingOneWindowsButtonRaisesTheOneBefore) {
    std::vector<TForm*> Windows = AddWindows(2);
    Bar->PressButton(Windows[0]);
    ASSERT_TRUE(Bar->Buttons(0)->Down());

    Bar->PressButton(Windows[1]);
    EXPECT_FALSE(Bar->Buttons(0)->Down());
    EXPECT_TRUE(Bar->Buttons(1)->Down());

    // A new button starts up and leaves the pressed one alone.
    AddWindows(1);
    EXPECT_TRUE(Bar->Buttons(1)->Down());
    EXPECT_FALSE(Bar->Buttons(2)->Down());
}

TEST_F(TaskBarButtonsTest, EveryAddGivesAButtonAndRemovalTakesThemAll) {
    TForm* Twice = NewWindow("Twice");
    TForm* Once = NewWindow("Once");
    Bar->AddButton(Twice, "First", 0);
    Bar->AddButton(Once, "Once", 1);
    Bar->AddButton(Twice, "Second", 2);
    ASSERT_EQ(Bar->ButtonCount(), 3);

    // One call takes both buttons of the window, in slots 0 and 2. The one between them moves to
    // slot 0 and keeps its image index 1.
    Bar->RemoveButton(Twice);

    ASSERT_EQ(Bar->ButtonCount(), 1);
    EXPECT_EQ(Bar->Buttons(0)->Form(), Once);
    EXPECT_EQ(Bar->ImageIndexes(0), 1);
    EXPECT_EQ(Bar->ControlCount(), 1);
}

TEST_F(TaskBarButtonsTest, ButtonCaptionIsTheTextGivenToAddButton) {
    TForm* Window = NewWindow("Window caption");
    Bar->AddButton(Window, "Button caption", 0);
    // The button keeps the text from AddButton and does not follow the window's caption.
    Window->SetCaption("Changed");
    EXPECT_EQ(Bar->Buttons(0)->Caption(), "Button caption");
}

TEST_F(TaskBarButtonsTest, HeightChangesReachEveryButtonAndLaterOnes) {
    AddWindows(3);
    int Resizes = 0;
    Bar->OnResize = [&](TObject*) {
        ++Resizes;
    };

    Bar->SetHeight(40);

    // One change of height raises OnResize once, however many buttons are resized along with the
    // bar.
    EXPECT_EQ(Resizes, 1);
    for (int K = 0; K < Bar->ButtonCount(); ++K)
        EXPECT_EQ(Bar->Buttons(K)->Height(), 40);
    AddWindows(1);
    EXPECT_EQ(Bar->Buttons(3)->Height(), 40);
}

// With no buttons there is no count to divide the width by, so the resize must pass without an
// arrangement.
TEST_F(TaskBarButtonsTest, SizeNotificationWithoutButtonsOnlyRaisesOnResize) {
    int Resizes = 0;
    Bar->OnResize = [&](TObject*) {
        ++Resizes;
    };
    SetHostClientWidth(BarWidth - 50);
    EXPECT_EQ(Resizes, 1);
    EXPECT_EQ(Bar->ButtonCount(), 0);
}

TEST_F(TaskBarButtonsTest, AppearanceSettingsReachEveryButtonAndLaterOnes) {
    AddWindows(2);

    Bar->SetFlatButtons(false);
    Bar->SetUseHotGlyphs(false);
    for (int K = 0; K < 2; ++K) {
        EXPECT_FALSE(Bar->Buttons(K)->Flat());
        EXPECT_FALSE(Bar->Buttons(K)->UseHotGlyph());
    }
    // A button added after the change must start with the bar's current settings, not with the
    // defaults.
    AddWindows(1);
    EXPECT_FALSE(Bar->Buttons(2)->Flat());
    EXPECT_FALSE(Bar->Buttons(2)->UseHotGlyph());

    Bar->SetFlatButtons(true);
    Bar->SetUseHotGlyphs(true);
    for (int K = 0; K < 3; ++K) {
        EXPECT_TRUE(Bar->Buttons(K)->Flat());
        EXPECT_TRUE(Bar->Buttons(K)->UseHotGlyph());
    }
}

// Counts the moves and resizes that Qt delivers to the widgets it watches.
class TGeometryEvents : public QObject {
public:
    void Watch(QWidget* Widget) { Widget->installEventFilter(this); }
    std::map<QObject*, int> Moves;
    std::map<QObject*, int> Resizes;

protected:
    // Returning false lets the event go on to the widget, so watching does not alter what is
    // measured.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Move)
            ++Moves[Watched];
        if (Event->type() == QEvent::Resize)
            ++Resizes[Watched];
        return false;
    }
};

// Each button gets its width and then its left edge, and Qt hears of both at once: one move
// and one resize per button and arrangement, to where the button now stands.
TEST_F(TaskBarButtonsTest, AnArrangementMovesAndResizesEachButtonsWidgetOnce) {
    AddWindows(5);
    // Delivers what is left over from adding the buttons before the counting starts.
    ProcessEvents();
    TGeometryEvents Events;
    for (int K = 0; K < Bar->ButtonCount(); ++K)
        Events.Watch(detail::WidgetOf(Bar->Buttons(K)));
    // The first step gives 5 * 90 = 450 pixels, which fit. On the narrower bar they do not, so
    // each button shrinks to 300 / 5 = 60, and both steps change every width.
    const struct {
        const char* What;
        std::function<void()> Arrange;
    } Arrangements[] = {
        {"a new button width",
         [&] {
             Bar->SetButtonWidth(90);
         }},
        {"a narrower bar",
         [&] {
             SetHostClientWidth(300);
         }},
    };
    for (const auto& A : Arrangements) {
        SCOPED_TRACE(A.What);
        Events.Moves.clear();
        Events.Resizes.clear();
        A.Arrange();
        // Starts at 1 because the first button stays at 0 and gets no move event.
        for (int K = 1; K < Bar->ButtonCount(); ++K) {
            QWidget* Widget = detail::WidgetOf(Bar->Buttons(K));
            // A widget without events reads as 0 here, so a missing move fails just as a doubled
            // one does.
            EXPECT_EQ(Events.Moves[Widget], 1) << "button " << K;
            EXPECT_EQ(Events.Resizes[Widget], 1) << "button " << K;
            EXPECT_EQ(Widget->geometry(),
                      QRect(Bar->Buttons(K)->Left(), 0, Bar->Buttons(K)->Width(), Bar->Height()));
        }
    }
}

TEST_F(TaskBarButtonsTest, ButtonWidthIsTakenAsGiven) {
    AddWindows(2);
    // Zero and negative widths are not corrected. With -5 the second button's left edge is at -5,
    // outside the bar.
    for (int Width : {50, 1, 0, -5}) {
        Bar->SetButtonWidth(Width);
        EXPECT_EQ(Bar->ButtonWidth(), Width);
        EXPECT_EQ(Bar->Buttons(1)->Width(), Width);
        EXPECT_EQ(Bar->Buttons(1)->Left(), Width);
    }
}

} // namespace
