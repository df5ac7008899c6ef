#pragma once

// One program under measurement, driven as its user drives it: the demonstration on our layer,
// or its peer written in plain Qt Widgets. Both do the same job, so that the scenarios
// (Scenarios.h) measure them with the very same code.

class QWidget;

namespace bench {

class TaskBarProgram {
public:
    virtual ~TaskBarProgram() = default;

    // Creates the main window and shows it in front and active; no child is open yet.
    virtual void Start() = 0;
    // Destroys the main window and every child; the events this queues are handled.
    virtual void End() = 0;
    // The main window's top-level widget, while started.
    virtual QWidget* MainWindow() const = 0;

    // What a click on the main window's New Child button of Kind (0 to 3) starts: a new child,
    // shown and active, with its task button pressed.
    virtual void OpenChild(int Kind) = 0;
    // Closes the active child as its close box would.
    virtual void CloseActiveChild() = 0;
    virtual int ChildCount() const = 0;

    virtual int TaskButtonCount() const = 0;
    virtual int TaskButtonWidth(int Index) const = 0;
};

} // namespace bench
