#include "face_event.h"
#include "face_host.h"
#include "face_invariants.h"
#include "face_model.h"
#include "face_player.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Shortest lists that the campaigns found failing, kept as they were printed: each plays on a
// fresh host with the same cap on windows, and every invariant holds after every event.
struct FoundList {
    const char* Name;
    int Cap;
    const char* Events;
};

void PrintTo(const FoundList& List, std::ostream* Out) {
    *Out << List.Name;
}

class FaceFoundListTest : public ::testing::TestWithParam<FoundList> {};

TEST_P(FaceFoundListTest, HoldsEveryInvariant) {
    FaceHost Host;
    FaceModel Model(Host);
    FaceInvariants Invariants(Host, Model);
    FacePlayer Player(Host, Model, Invariants, GetParam().Cap);
    SettleHost();
    for (const FaceEvent& Event : ParseFaceEvents(GetParam().Events)) {
        Invariants.BeforeEvent();
        Player.Play(Event);
        ASSERT_EQ(Invariants.AfterEvent(), "")
            << FormatFaceEvent(Event) << "\n    " << DescribeFaceHost(Host);
    }
}

const FoundList kFoundLists[] = {
    // A subwindow closed before it ever showed closed its field as well; the click showed an
    // empty frame, and the focus went back to the subwindow that had it.
    {"AClickOnASubwindowClosedBeforeItShowedKeepsItActive", 5,
     "NewSecondMain 2 0 0\nAddSubWindow 1 5 0\nClose 116 0 0\nClickButton 89 0 0\n"},
    // The focus of the minimized main window stayed in the maximized subwindow, which its
    // area activated again once the click had brought the window back.
    {"AClickOnASubwindowOfAMinimizedMainWindowKeepsTheFocusInIt", 5,
     "AddSubWindow 1 7 0\nAddTopLevel 0 1 0\nNewSecondMain 1 0 0\nAddSubWindow 1 0 0\n"
     "Delete 248 0 0\nRemoveWindow 259 0 0\nAddSubWindow 0 0 0\nMaximize 113 0 0\n"
     "AddTopLevel 0 0 0\nClose 150 0 0\nAltKey 1 0 0\nMinimizeMain 1 0 0\nMaximize 171 0 0\n"
     "ClickButton 168 0 0\n"},
    // A subwindow shown again by its program after a close shows its frame alone: its field,
    // closed with it, kept the focus of its window, which moved on to another subwindow's
    // field once the click had brought the window back.
    {"AClickOnASubwindowWhoseFieldIsClosedKeepsItActive", 11,
     "AddTopLevel 0 7 0\nAddTopLevel 0 1 0\nAddSubWindow 1 0 0\nAddSubWindow 1 0 0\n"
     "AddSubWindow 1 0 0\nNewSecondMain 3 0 0\nAddSubWindow 0 0 0\nAddSubWindow 1 0 0\n"
     "AddTopLevel 0 4 0\nClose 282 0 0\nClose 247 0 0\nAddSubWindow 1 1 0\nClose 134 0 0\n"
     "Close 1 0 0\nClose 15 0 0\nClose 114 0 0\nAddSubWindow 0 7 0\nClose 133 0 0\n"
     "AddTopLevel 0 0 0\nAddSubWindow 0 0 0\nAddTopLevel 0 0 0\nAddTopLevel 0 0 0\n"
     "RemoveSubWindow 272 0 0\nDelete 33 0 0\nDelete 213 0 0\nRemoveSubWindow 94 0 0\n"
     "AddTopLevel 0 0 0\nAddSubWindow 1 0 0\nClickInto 190 0 0\nMinimizeMain 1 0 0\n"
     "Delete 90 0 0\nClose 162 0 0\nRemoveWindow 231 0 0\nShow 132 0 0\nAddTopLevel 0 0 0\n"
     "ClickButton 229 0 0\n"},
    // A subwindow minimized while its main window was minimized kept its own active flag
    // when another became active; its area took the click's activation for no change.
    {"AClickOnASubwindowWithAStaleActiveFlagActivatesIt", 14,
     "AddSubWindow 1 0 0\nNewSecondMain 3 0 0\nAddTopLevel 0 3 0\nAddSubWindow 0 0 0\n"
     "AddSubWindow 0 0 0\nAddSubWindow 1 0 0\nAddSubWindow 1 0 0\nAddTopLevel 0 5 0\n"
     "AddSubWindow 0 2 0\nAddTopLevel 0 0 0\nAddSubWindow 0 0 0\nAddSubWindow 0 0 0\n"
     "Delete 244 0 0\nClose 118 0 0\nAddSubWindow 0 0 0\nAddTopLevel 0 4 0\nClose 275 0 0\n"
     "Delete 26 0 0\nAddTopLevel 0 0 0\nAddSubWindow 0 0 0\nClickInto 251 0 0\n"
     "MinimizeMain 0 0 0\nMinimize 167 0 0\nActivateMain 1 0 0\nActivateWindow 108 0 0\n"
     "RemoveWindow 230 0 0\nRemoveWindow 39 0 0\nDelete 253 0 0\nMinimizeMain 0 0 0\n"
     "AddTopLevel 0 3 0\nClose 221 0 0\nAddSubWindow 0 0 0\nActivateMain 0 0 0\n"
     "ClickButton 177 0 0\n"},
};

INSTANTIATE_TEST_SUITE_P(FoundLists, FaceFoundListTest, ::testing::ValuesIn(kFoundLists),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
