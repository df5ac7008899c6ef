#pragma once

// Watches the running demonstration and checks, after each event, what must always hold:
// every open child has exactly one button, the active child's button is the only one down, no
// button refers to a window that is closed or gone, the bar holds at most 256 buttons, and
// every button stands where the bar's last arrangement put it.

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/forms/Forms.h>

#include <map>
#include <memory>
#include <set>
#include <string>

using namespace rizeriveva;

class MessageBoxAnswerer;
class QWidget;
class TDestructionLog;

// What a session went through, to tell whether the events reached far enough.
struct SessionFigures {
    long long ChildrenOpened = 0;
    long long ChildrenClosed = 0;
    long long Arrangements = 0;
    long long WarningBoxes = 0;
    long long PopupsOpened = 0; // the children's window menus
    int MostButtons = 0;

    SessionFigures& operator+=(const SessionFigures& Other);
};

// One line on the bar and its buttons as they stand, for following a replay.
std::string DescribeBar();

class DemoInvariants {
public:
    // Starts watching DemoMain, freshly created and shown, no child open.
    DemoInvariants();
    ~DemoInvariants();

    void BeforeEvent();
    // The first rule that no longer holds, or empty.
    std::string AfterEvent();
    SessionFigures Figures() const;
    // Answers the warning boxes, and counts them.
    MessageBoxAnswerer& Answerer() { return *FAnswerer; }

private:
    struct ChildRecord {
        bool Closed = false;
        // Opened while every slot of the bar was in use, so it was refused a button.
        bool Refused = false;
        TCloseEvent OnClose; // the child's own
    };
    struct Place {
        int Left = 0;
        int Width = 0;
    };

    std::string CheckEvent();
    void FollowNewChildren();
    // The bar has just laid its buttons out: from now on each stays where the rule puts it.
    void NoteArrangement(const char* Cause);
    std::string CheckChildrenAndButtons() const;
    std::string CheckPressedButton() const;
    std::string CheckGeometry() const;
    std::string CheckOptions() const;

    RIZErivEva* FBar;
    // The program's handlers, which ours wrap.
    TNotifyEvent FBarResize;
    TNotifyEvent FFieldChange;
    std::unique_ptr<MessageBoxAnswerer> FAnswerer;
    std::unique_ptr<TDestructionLog> FWatcher; // of each child
    std::map<const TCustomForm*, ChildRecord> FChildren;
    std::set<const TComponent*> FDestroyed; // the children destroyed so far
    std::map<const THZTaskButton*, Place> FPlaces;
    std::string FArrangementFault;
    int FExpectedBoxes = 0;
    // Before the event: the bar's size and button count, the width field's text.
    int FWidthBefore = 0;
    int FHeightBefore = 0;
    int FCountBefore = 0;
    std::string FTextBefore;
    const QWidget* FPopupBefore = nullptr;
    SessionFigures FFigures;
    int FResizes = 0;
    int FWidthChanges = 0;
};
