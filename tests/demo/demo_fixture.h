#pragma once

// The demonstration program in-process: its main window created as the program's start-up
// creates it, and driven through its real controls.

#include "HZTPDemo.h"
#include "demo_child.h"
#include "gui_test.h"

#include <Qt>

#include <string>
#include <vector>

using namespace rizeriveva;
using namespace demo;

class QAbstractSpinBox;
class QAccessibleInterface;

// Leaves no main window behind: every form goes, and DemoMain no longer points at one.
class DemoProgramTest : public GuiTest {
protected:
    void TearDown() override;
};

// The main window shown and active, no child open yet.
class DemoTest : public DemoProgramTest {
protected:
    void SetUp() override;
};

// Children of kinds A, B and C open, C active, each activation recorded in Log as it runs.
class ThreeChildrenTest : public DemoTest {
protected:
    void SetUp() override;

    std::vector<TDemoChild*> Children;
    std::vector<TCustomForm*> Log;
};

RIZErivEva* Bar();
// Clicks the New Child button; returns the child it opened, once that child is the focused
// form, or null when no child opened.
TDemoChild* ClickNewChild(TSpeedButton* Button);
// The children of kinds A, B and C, opened in this order; C is the focused form. Empty
// unless all three opened.
std::vector<TDemoChild*> OpenChildrenABC();
// The window's button on the bar, or null.
THZTaskButton* ButtonOf(const TCustomForm* Window);
std::vector<int> ButtonLefts();
// The windows whose buttons are down, in the bar's order.
std::vector<TCustomForm*> PressedWindows();
// A real mouse click into the child's text.
void ClickInto(TDemoChild* Child);
// The accessible name of Interface, "<none>" without one.
std::string NameOf(QAccessibleInterface* Interface);
// The width field's text box, which takes the focus for it.
QAbstractSpinBox* WidthField();
// Each activation of Child, recorded as it runs, before the child's own handler. Log must
// outlive the child.
void RecordActivations(TDemoChild* Child, std::vector<TCustomForm*>* Log);
