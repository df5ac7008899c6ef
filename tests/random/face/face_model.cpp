/*
 * Predicts which windows should have a button, in what order, and how many warning boxes should
 * have appeared, without asking the bar. Expect queues windows about to be registered, BoxOpened
 * works through that queue up to the addition that warns, and FinishAction settles what is left.
 * Closed, Removed and TakenOut take buttons away and set the flags that decide whether a subwindow
 * may get one back. Signals heard from the bar are counted per window, and SignalFault compares
 * the counts with the predicted buttons.
 */
#include "face_model.h"

#include "face_event.h"

#include <rizeriveva/component/HZTaskBar.h>

#include <algorithm>

namespace {

// Both limits are compared with the number of buttons before the new one is added.
constexpr int MaxButtons = rizeriveva::RIZErivEva::MaxButtons;
// From this many buttons on, every addition warns.
constexpr int CrowdedFrom = rizeriveva::RIZErivEva::FirstCrowdedButton - 1;

} // namespace

FaceModel::FaceModel(FaceHost& Host) : FHost(Host) {
}

bool FaceModel::HasButton(int Id) const {
    return std::find(FButtons.begin(), FButtons.end(), Id) != FButtons.end();
}

bool FaceModel::WaitsToBeShown(int Id) const {
    const auto Found = FExpected.find(Id);
    // LeftOut outweighs waiting: a subwindow that was refused or removed gets no button merely by
    // being shown again.
    return Found != FExpected.end() && Found->second.WaitsToBeShown && !Found->second.LeftOut;
}

void FaceModel::Expect(const std::vector<int>& Ids) {
    FQueue.insert(FQueue.end(), Ids.begin(), Ids.end());
}

void FaceModel::Attempt(int Id, bool BoxShown) {
    HostWindow* Window = FHost.Find(Id);
    // A dead window or one that has its button is passed over, so a duplicate in the queue does no
    // harm.
    if (!Window || !Window->Widget || HasButton(Id))
        return;
    // An addition refused for lack of room warns too, so the box is counted before the MaxButtons
    // test. BoxShown means that BoxOpened has counted it already.
    if (FButtons.size() >= CrowdedFrom && !BoxShown)
        ++FExpectedBoxes;
    Expectation& Expected = FExpected[Id];
    if (FButtons.size() >= MaxButtons) {
        Expected.LeftOut = true;
        return;
    }
    FButtons.push_back(Id);
    Expected.LeftOut = false;
    Expected.WaitsToBeShown = false;
}

int FaceModel::BoxOpened() {
    // A box still pending from an earlier addition is settled first, since its outcome changes the
    // number of buttons the queue is measured against.
    ResolveBoxed();
    while (!FQueue.empty()) {
        const int Id = FQueue.front();
        FQueue.pop_front();
        HostWindow* Window = FHost.Find(Id);
        if (!Window || !Window->Widget || HasButton(Id))
            continue;
        // Additions below the limit raise no box and are settled on the way. Were CrowdedFrom 254,
        // with 253 buttons and 7 and 8 queued, 7 would become the 254th button and 8 would be
        // returned as the window the box is about.
        if (FButtons.size() < CrowdedFrom) {
            Attempt(Id, false);
            continue;
        }
        ++FExpectedBoxes;
        FBoxed = Id;
        // The bar decides on a refusal before it tells of it.
        FBoxedRefused = FButtons.size() >= MaxButtons;
        // Cleared so that a window closed or removed during an earlier box is not taken for one of
        // this box.
        FClosedInBox = 0;
        FRemovedInBox = 0;
        return Id;
    }
    return 0;
}

void FaceModel::ResolveBoxed() {
    if (!FBoxed)
        return;
    // FBoxed is cleared at once, so a second call does nothing. The refusal is tested before what
    // happened in the box, because closing or removing the window there cannot undo it.
    const int Id = FBoxed;
    FBoxed = 0;
    HostWindow* Window = FHost.Find(Id);
    if (!Window || !Window->Widget)
        return;
    if (FBoxedRefused) {
        FExpected[Id].LeftOut = true;
        return;
    }
    if (FClosedInBox == Id) {
        Closed(*Window);
        return;
    }
    if (FRemovedInBox == Id) {
        if (Window->Main >= 0)
            FExpected[Id].LeftOut = true;
        return;
    }
    // The window got through the box untouched and takes its button now, at the end of the list as
    // it stands after the box.
    Attempt(Id, true);
}

void FaceModel::FinishAction() {
    ResolveBoxed();
    // Qt may show a closed subwindow again by itself (an area switching in its maximized mode
    // shows the subwindow it activates): shown, it gets its button back at once, as one the
    // program shows does. A subwindow just added to an area gets its button only once the
    // bar looks at the area, after the events the addition queued.
    std::vector<int> Ids;
    std::vector<int> JustAdded;
    // With a new subwindow 5 and a top-level window 6 queued, and a closed subwindow 3 visible
    // again, the order becomes 6, 3, 5.
    for (int Id : FQueue) {
        const HostWindow* Window = FHost.Find(Id);
        (Window && Window->Main >= 0 && !WaitsToBeShown(Id) ? JustAdded : Ids).push_back(Id);
    }
    FQueue.clear();
    for (HostWindow* Window : FHost.LiveWindows())
        if (Window->Main >= 0 && WaitsToBeShown(Window->Id) && Window->Widget->isVisible() &&
            std::find(Ids.begin(), Ids.end(), Window->Id) == Ids.end())
            Ids.push_back(Window->Id);
    Ids.insert(Ids.end(), JustAdded.begin(), JustAdded.end());
    for (int Id : Ids)
        Attempt(Id, false);
}

void FaceModel::Unregister(int Id) {
    std::erase(FButtons, Id);
}

void FaceModel::Closed(HostWindow& Window) {
    Unregister(Window.Id);
    // Only a kept subwindow waits for its return. A top-level window needs a new registration
    // through Expect.
    if (Window.Main >= 0 && (Window.Traits & KeptOnClose))
        FExpected[Window.Id].WaitsToBeShown = true;
}

// Without a button there is nothing to remove, and the flags stay as they are.
void FaceModel::Removed(HostWindow& Window) {
    if (!HasButton(Window.Id))
        return;
    Unregister(Window.Id);
    if (Window.Main >= 0)
        FExpected[Window.Id].LeftOut = true;
}

void FaceModel::TakenOut(HostWindow& Window) {
    Unregister(Window.Id);
    // Both flags concern a subwindow in an area, so a window taken out starts afresh and can be
    // registered like any top-level one.
    Expectation& Expected = FExpected[Window.Id];
    Expected.LeftOut = false;
    Expected.WaitsToBeShown = false;
}

int FaceModel::Name(QWidget* Window) const {
    const HostWindow* Found = FHost.AtAddress(Window);
    return Found ? Found->Id : 0;
}

void FaceModel::HeardAdded(QWidget* Window) {
    const int Id = Name(Window);
    Expectation& Expected = FExpected[Id];
    ++Expected.Added;
    // One open addition is allowed: added twice and removed once gives 1 and passes, added twice
    // and not removed gives 2 and fails. The first fault is kept, as later ones may merely follow
    // from it.
    if (FHeardFault.empty() && (Id == 0 || Expected.Added - Expected.Removed > 1))
        FHeardFault = "signals: windowAdded for window " + std::to_string(Id) + " " +
                      std::to_string(Expected.Added) + " times, windowRemoved " +
                      std::to_string(Expected.Removed) + " times";
}

void FaceModel::HeardRemoved(QWidget* Window) {
    const int Id = Name(Window);
    Expectation& Expected = FExpected[Id];
    // An unmatched removal is not counted, so Removed cannot exceed Added.
    if (Expected.Added == Expected.Removed) {
        if (FHeardFault.empty())
            FHeardFault = "signals: windowRemoved for window " + std::to_string(Id) +
                          ", which had no windowAdded before";
        return;
    }
    ++Expected.Removed;
}

std::string FaceModel::SignalFault() const {
    if (!FHeardFault.empty())
        return FHeardFault;
    for (const auto& [Id, Expected] : FExpected) {
        // The balance must be 1 for a window with a button and 0 for one without, however often it
        // came and went.
        const int Open = Expected.Added - Expected.Removed;
        const int Wanted = HasButton(Id) ? 1 : 0;
        if (Open != Wanted)
            return "signals: window " + std::to_string(Id) + " heard windowAdded " +
                   std::to_string(Expected.Added) + " times and windowRemoved " +
                   std::to_string(Expected.Removed) + " times, " + (Wanted ? "with" : "without") +
                   " a button";
    }
    for (int Id : FButtons)
        if (!FExpected.count(Id) || FExpected.at(Id).Added == 0)
            return "signals: window " + std::to_string(Id) + " has a button without windowAdded";
    return {};
}
