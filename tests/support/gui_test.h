#pragma once

// Shared helpers for tests that drive real widgets headless.

#include "Application.h"
#include "Controls.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <gtest/gtest.h>

class QWidget;

// Leaves nothing behind: every form the application owns goes, with queued releases.
class GuiTest : public ::testing::Test {
protected:
    void TearDown() override;
};

// Runs the event loop until Condition holds or the time runs out; returns Condition().
bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs = 3000);
// Handles the events that are waiting.
void ProcessEvents();
// Makes Window the active window and waits until the windowing system agrees.
bool ActivateWindow(QWidget* Window);

// Real mouse input at a point of a control's client area (default: its centre).
void MouseMove(TControl* Control, QPoint At = QPoint(-1, -1));
void MousePress(TControl* Control, QPoint At = QPoint(-1, -1));
void MouseRelease(TControl* Control, QPoint At = QPoint(-1, -1));
void MouseClick(TControl* Control, QPoint At = QPoint(-1, -1));

// Answers the modal message boxes that open from now on, until the object goes; records
// their captions and texts.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    int Count() const { return static_cast<int>(Texts.size()); }
    std::vector<QString> Captions;
    std::vector<QString> Texts;

private:
    struct Watcher;
    std::unique_ptr<Watcher> FWatcher;
};
