#pragma once

// Plays random events on the running demonstration as a user would make them: real mouse and
// key events on the real widgets, aimed at whatever the event's numbers pick among the
// windows and buttons open at that moment.

#include "random_event.h"

class MessageBoxAnswerer;

class EventPlayer {
public:
    // No more than ChildCap children are opened; Answerer closes the warning boxes.
    EventPlayer(int ChildCap, MessageBoxAnswerer& Answerer)
        : FChildCap(ChildCap), FAnswerer(Answerer) {}
    void Play(const RandomEvent& Event);

private:
    void OpenChild(const RandomEvent& Event);

    int FChildCap;
    MessageBoxAnswerer& FAnswerer;
};
