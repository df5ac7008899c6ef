/*
 * Checks that the player's events take effect, apart from whether the invariants hold. Each case
 * is a short event list and a predicate on the host at the end, and the invariants are checked
 * after every event on the way. A last test covers writing event lists and reading them back.
 */
#include "face_event.h"
#include "face_host.h"
#include "face_invariants.h"
#include "face_model.h"
#include "face_player.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>

namespace {

// Each event does to the host what its user or its program would see it do; a driver whose
// input missed its targets would check nothing. Each case plays its events on a fresh host.
struct PlayerCase {
    const char* Name;
    const char* Events;
    std::function<bool(FaceHost&)> Holds;
};

void PrintTo(const PlayerCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Null once the window is destroyed or if the id was never given, so a predicate can test for
// survival.
QWidget* Window(FaceHost& Host, int Id) {
    HostWindow* Found = Host.Find(Id);
    return Found ? Found->Widget.data() : nullptr;
}

QMdiSubWindow* ActiveSub(FaceHost& Host) {
    return Host.Area(0)->activeSubWindow();
}

class FacePlayerTest : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(FacePlayerTest, TheEventReachesItsTarget) {
    FaceHost Host;
    FaceModel Model(Host);
    FaceInvariants Invariants(Host, Model);
    FacePlayer Player(Host, Model, Invariants, 12);
    SettleHost();
    for (const FaceEvent& Event : ParseFaceEvents(GetParam().Events)) {
        Invariants.BeforeEvent();
        Player.Play(Event);
        // Stops at the first event that breaks an invariant, so the predicate judges only a
        // session that held throughout.
        ASSERT_EQ(Invariants.AfterEvent(), "") << FormatFaceEvent(Event);
    }
    EXPECT_TRUE(GetParam().Holds(Host)) << DescribeFaceHost(Host);
}

// Ids start at 1 in order of creation, while the numbers in the events are positions from 0:
// "Close 0" on a fresh list closes window 1.
const PlayerCase kPlayerCases[] = {
    {"ClickOnAButtonActivatesItsSubwindow",
     "AddSubWindow 0 0 0\nAddSubWindow 0 0 0\nClickButton 0 0 0\n",
     [](FaceHost& Host) {
         // The subwindow added last is active before the click, so window 1 can be active only
         // through its button.
         return ActiveSub(Host) == Window(Host, 1);
     }},
    {"ClickOnAButtonBringsBackAMinimizedWindow",
     "AddTopLevel 0 0 0\nMinimize 0 0 0\nClickButton 0 0 0\n",
     [](FaceHost& Host) {
         return !Window(Host, 1)->isMinimized() && QApplication::activeWindow() == Window(Host, 1);
     }},
    {"AltOneActivatesTheFirstButtonsWindow",
     "AddSubWindow 0 0 0\nAddSubWindow 0 0 0\nClickButton 1 0 0\nAltKey 1 0 0\n",
     [](FaceHost& Host) {
         // The click on button 1 makes window 2 active first, so Alt+1 has a change to make.
         return ActiveSub(Host) == Window(Host, 1);
     }},
    {"CtrlTabGoesToTheOtherSubwindow", "AddSubWindow 0 0 0\nAddSubWindow 0 0 0\nCtrlTab 0 0 0\n",
     [](FaceHost& Host) {
         return ActiveSub(Host) == Window(Host, 1);
     }},
    {"ClickIntoAWindowActivatesIt", "AddSubWindow 0 0 0\nAddTopLevel 0 0 0\nClickInto 0 0 0\n",
     [](FaceHost& Host) {
         // The top-level window added last would hold the activation; the click has to bring the
         // main window back.
         return QApplication::activeWindow() == Host.Main(0) && ActiveSub(Host) == Window(Host, 1);
     }},
    {"ARefusedCloseKeepsTheWindow", "AddSubWindow 0 2 0\nClose 0 0 0\n",
     [](FaceHost& Host) {
         return Window(Host, 1) && Window(Host, 1)->isVisible();
     }},
    {"AKeptSubwindowShownAgainGetsItsButtonBack",
     "AddSubWindow 0 1 0\nAddSubWindow 0 0 0\nClose 0 0 0\nShow 0 0 0\n",
     [](FaceHost& Host) {
         // Closing window 1 leaves window 2 at position 0, so the returning button goes to the
         // end, position 1, not to its old place.
         return Host.Bar()->windowAt(1) == Window(Host, 1);
     }},
    {"ASecondMainWindowsSubwindowsGetButtons", "NewSecondMain 2 0 0\n",
     [](FaceHost& Host) {
         return Host.Bar()->count() == 2;
     }},
};

INSTANTIATE_TEST_SUITE_P(FacePlayer, FacePlayerTest, ::testing::ValuesIn(kPlayerCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A printed failing list is read back event for event, titles with quotes and marks too.
TEST(FaceEventList, PrintedListsReadBackUnchanged) {
    FaceEventList Events = PlanFaceSession(7, 420).Events;
    Events.push_back({FaceEventKind::Retitle, 3, 0, 0, "B&W \"x\"[*][*]\\"});
    EXPECT_EQ(ParseFaceEvents(FormatFaceEvents(Events)), Events);
    // A third number of 9 must be refused, not read as some other event.
    EXPECT_THROW(ParseFaceEvents("AddTopLevel 0 0 9\n"), std::invalid_argument);
}

} // namespace
