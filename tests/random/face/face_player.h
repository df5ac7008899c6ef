#pragma once

// Plays the events of a random session on the host: the host's calls as a Qt program makes
// them, and the user's input as real mouse and key events on the real widgets, with the window
// manager's part (activating the window clicked into) played as a window manager plays it. It
// tells the model of each call before it is made, and the host's warning box does what the
// event says while it is open.

#include "face_event.h"
#include "face_host.h"
#include "face_invariants.h"
#include "face_model.h"

class FacePlayer {
public:
    // No more than Cap windows of the host's live at once.
    FacePlayer(FaceHost& Host, FaceModel& Model, FaceInvariants& Invariants, int Cap);
    ~FacePlayer();
    void Play(const FaceEvent& Event);
    long long WindowsMade() const { return FWindowsMade; }

private:
    void PlayHostCall(const FaceEvent& Event);
    void PlayOnWindow(const FaceEvent& Event, HostWindow& Window);
    void PlayInput(const FaceEvent& Event);
    void ClickButton(int Index);
    void OnBox();
    // With its area and its subwindows.
    void DeleteSecondMain();
    HostWindow* PickWindow(int Index);
    bool Crowded();

    FaceHost& FHost;
    FaceModel& FModel;
    FaceInvariants& FInvariants;
    int FCap;
    int FBoxAction = BoxAnswered;
    bool FBoxActed = false;
    long long FWindowsMade = 0;
};

// Handles what is queued, as the event loop would, the deferred deletions too.
void SettleHost();
