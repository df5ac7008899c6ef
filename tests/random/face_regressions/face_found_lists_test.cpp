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
};

INSTANTIATE_TEST_SUITE_P(FoundLists, FaceFoundListTest, ::testing::ValuesIn(kFoundLists),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
