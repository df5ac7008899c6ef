#pragma once

// Shared helpers for tests that drive real widgets headless.

#include <rizeriveva/app/Application.h>
#include <rizeriveva/controls/Controls.h>

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

class QImage;
class QPlainTextEdit;
class QRect;

namespace rizeriveva {
class TMemo;
}

using namespace rizeriveva;

class QWidget;

// Readable failure messages for the layer's geometry types.
inline void PrintTo(const TPoint& Point, std::ostream* Out) {
    *Out << "(" << Point.X << ", " << Point.Y << ")";
}
inline void PrintTo(const TRect& Rect, std::ostream* Out) {
    *Out << "{" << Rect.Left << ", " << Rect.Top << " - " << Rect.Right << ", " << Rect.Bottom
         << "}";
}
// And Qt's text, as text.
inline void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}

// Leaves nothing behind: every form the application owns goes, with queued releases, and the
// mouse is back where it started.
void ResetApplication();

// Runs ResetApplication after each test.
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
// A key press where the keyboard focus is.
void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);

// A widget (a window: its frame) whose place and size the windowing system can take: its
// coordinates within the layer's limits and neither side longer than MaxExtent.
void ExpectShowable(const QWidget* Widget, int MaxExtent);
// The editor widget that shows a memo.
QPlainTextEdit* EditorOf(const TMemo* Memo);

// Pixels of Colour inside Rect of Image.
int CountPixels(const QImage& Image, const QRect& Rect, QColor Colour);

// Real mouse input at a point of a control's client area (default: its centre).
void MouseMove(TControl* Control, QPoint At = QPoint(-1, -1));
void MousePress(TControl* Control, QPoint At = QPoint(-1, -1));
void MouseRelease(TControl* Control, QPoint At = QPoint(-1, -1));
void MouseClick(TControl* Control, QPoint At = QPoint(-1, -1));
// The centre of Target in Control's client coordinates: where to move or release the mouse
// while a press on Control holds it.
QPoint CentreIn(TControl* Control, TControl* Target);

// Records, in order, the components it watches as each one is destroyed, then runs
// OnDestroyed. Only the component part is left by then: no cast can tell a form.
class TDestructionLog : public TComponent {
public:
    TDestructionLog() : TComponent(nullptr) {}
    void Watch(TComponent* Component) { Component->FreeNotification(this); }
    std::vector<const TComponent*> Components;
    std::vector<String> Names;
    std::function<void(const TComponent*)> OnDestroyed;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation != TOperation::opRemove)
            return;
        Components.push_back(AComponent);
        Names.push_back(AComponent->Name());
        if (OnDestroyed)
            OnDestroyed(AComponent);
    }
};

// Answers the modal message boxes that open from now on, until the object goes; records
// their captions and texts.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    int Count() const { return static_cast<int>(Texts.size()); }
    std::vector<QString> Captions;
    std::vector<QString> Texts;
    std::vector<int> ButtonCounts;
    std::vector<bool> HadIcons;
    // How far each box's centre stood from the screen's centre, in pixels along each axis.
    std::vector<QPoint> OffCentre;
    // Runs while each box is open, just before it is answered.
    std::function<void()> BeforeAnswer;

private:
    struct Watcher;
    std::unique_ptr<Watcher> FWatcher;
};
