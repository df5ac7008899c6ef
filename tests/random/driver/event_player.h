#pragma once

// Plays random events on the running demonstration as a user would make them: real mouse and
// key events on the real widgets, aimed at whatever the event's numbers pick among the
// windows and buttons open at that moment.

#include "random_event.h"

class EventPlayer {
public:
    // No more than ChildCap children are opened.
    explicit EventPlayer(int ChildCap) : FChildCap(ChildCap) {}
    void Play(const RandomEvent& Event);

private:
    int FChildCap;
};
