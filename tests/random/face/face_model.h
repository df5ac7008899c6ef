#pragma once

// What the bar must show, as its rules say, followed through the host's calls: which windows
// have a button and in what order, which subwindows wait to be shown again or get a button
// from addWindow only, how many warning boxes the host saw, and the bar's signals as they
// come, window by window. An action that registers windows names them in the order the bar
// takes them; a warning box that opens on the way is met at the very window the bar is adding
// then, so that what the host does while it is open has its exact effect.

#include "face_host.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class FaceModel {
public:
    explicit FaceModel(FaceHost& Host);

    // The windows an action is about to register, in order.
    void Expect(const std::vector<int>& Ids);
    // A warning box opened: the windows before it register, and the window whose addition
    // opened it (0 for none) is returned.
    int BoxOpened();
    // While the box is open, the window being added was closed.
    void ClosedDuringBox(int Id) { FClosedInBox = Id; }
    // While the box is open, the program took back with removeWindow the window being added.
    void RemovedDuringBox(int Id) { FRemovedInBox = Id; }
    // The action is over: the rest register.
    void FinishAction();

    // The window loses its button (if it has one) for good: destroyed, closed or removed.
    void Unregister(int Id);
    // Closed while alive: a subwindow waits to be shown again.
    void Closed(HostWindow& Window);
    // Taken away by removeWindow: a subwindow of an area gets a button from addWindow only.
    void Removed(HostWindow& Window);
    // Taken out of its area, a window of its own now.
    void TakenOut(HostWindow& Window);
    bool WaitsToBeShown(int Id) const;

    const std::vector<int>& Buttons() const { return FButtons; }
    bool HasButton(int Id) const;
    int ExpectedBoxes() const { return FExpectedBoxes; }

    void HeardAdded(QWidget* Window);
    void HeardRemoved(QWidget* Window);
    // The first fault of the signals heard so far, then of their balance with the buttons.
    std::string SignalFault() const;

private:
    struct Expectation {
        bool LeftOut = false;        // refused, or removed: addWindow alone gives it a button
        bool WaitsToBeShown = false; // a subwindow closed without being destroyed
        int Added = 0;
        int Removed = 0;
    };

    void Attempt(int Id, bool BoxShown);
    void ResolveBoxed();
    int Name(QWidget* Window) const;

    FaceHost& FHost;
    std::vector<int> FButtons;
    std::map<int, Expectation> FExpected;
    std::deque<int> FQueue;
    int FBoxed = 0; // the window whose box is open, or was last
    bool FBoxedRefused = false;
    int FClosedInBox = 0;
    int FRemovedInBox = 0;
    int FExpectedBoxes = 0;
    std::string FHeardFault;
};
