#pragma once

// The plain-Qt windows (PlainQtWindows.h) as a program under measurement: the peer and the
// program on our Qt face are this one with their own bars.

#include "ChildBar.h"

class QString;

namespace plain_qt {

// Runs the comparison scenarios (Scenarios.h) on a main window titled Title with the bar that
// MakeBar makes; returns the program's exit status.
int RunPlainQtProgram(int argc, char** argv, const QString& Title, ChildBarMaker MakeBar);

} // namespace plain_qt
