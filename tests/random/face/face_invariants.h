#pragma once

// Checks after every event what must always hold of the bar in its host: the buttons are
// exactly the live registered windows in the order they were registered; each caption is its
// window's title as Qt shows it, letter for letter; the pressed button is the active window's;
// a click brings its window back shown, normal (a subwindow as its area's maximized mode has
// it) and active; and the signals balance, window by window.

#include "face_host.h"
#include "face_model.h"

#include <QWidget>

#include <string>

// What a session went through, to tell whether the events reached far enough.
struct FaceFigures {
    long long WindowsMade = 0;
    long long Clicks = 0;
    long long WarningBoxes = 0;
    int MostButtons = 0;

    FaceFigures& operator+=(const FaceFigures& Other);
};

class FaceInvariants {
public:
    FaceInvariants(FaceHost& Host, FaceModel& Model);

    void BeforeEvent();
    // A click on the button of window Id is about to land.
    void ExpectRestore(int Id);
    // The first rule that no longer holds, or empty.
    std::string AfterEvent();
    FaceFigures Figures() const;

private:
    std::string CheckButtons() const;
    std::string CheckCaptions();
    std::string CheckPressed() const;
    std::string CheckRestore() const;
    // The title Qt shows for a window of this title and mark.
    QString ShownTitle(const QWidget& Window);

    FaceHost& FHost;
    FaceModel& FModel;
    // A window never shown, whose title Qt renders as it renders every window's.
    QWidget FTitleProbe;
    int FRestoreId = 0;
    int FRestoredHeard = 0;
    FaceFigures FFigures;
};

// One line on the bar and the host's windows as they stand, for following a replay.
std::string DescribeFaceHost(FaceHost& Host);
