#pragma once

// The window that holds the user's input: the one that received the user's last press of a
// mouse button or a key. What the program asks of the windowing system on the user's behalf, such
// as the activation of another of its windows, it asks from there. Layer-internal.

class QWindow;

namespace rizeriveva::detail {

// Starts following the user's presses; needs the windowing system's application. Idempotent:
// the forms start it as their first window shows, before anything in it can be pressed.
void FollowUserInput();
// Null before the first press, and once that window is gone.
QWindow* UserInputWindow();

} // namespace rizeriveva::detail
