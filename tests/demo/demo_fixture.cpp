/*
 * Creates the main window for the demo tests and gives them helpers that click its controls and
 * read back the state of its task bar. All of them reach the window through the global DemoMain,
 * so they work only between DemoTest::SetUp and the teardown. The button helpers walk the bar
 * afresh on each call, so their results are snapshots that a test must fetch again after a change.
 */
#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace rizeriveva;
using namespace demo;

void DemoProgramTest::TearDown() {
    GuiTest::TearDown();
    DemoMain = nullptr;
}

void DemoTest::SetUp() {
    Application->CreateForm(DemoMain);
    DemoMain->Show();
    ASSERT_TRUE(ActivateWindow(detail::WidgetOf(DemoMain)));
}

void ThreeChildrenTest::SetUp() {
    DemoTest::SetUp();
    // The ASSERT in DemoTest::SetUp leaves only that function, so without this check the children
    // would be opened in a window that never became active.
    ASSERT_FALSE(HasFatalFailure());
    Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);
    // Recording starts after all three children have opened, which keeps their opening activations
    // out of Log.
    for (TDemoChild* Child : Children)
        RecordActivations(Child, &Log);
}

RIZErivEva* Bar() {
    return DemoMain->HZTaskBar1;
}

TDemoChild* ClickNewChild(TSpeedButton* Button) {
    const int Before = DemoMain->MDIChildCount();
    MouseClick(Button);
    if (DemoMain->MDIChildCount() == Before)
        return nullptr;
    // The count taken before the click is also the index of the new child: with two children open,
    // the third is MDIChildren(2).
    auto* Child = dynamic_cast<TDemoChild*>(DemoMain->MDIChildren(Before));
    EXPECT_TRUE(Child && WaitFor([&] { return Child->Active(); })) << "the new child is active";
    return Child;
}

std::vector<TDemoChild*> OpenChildrenABC() {
    std::vector<TDemoChild*> Children;
    for (TSpeedButton* Button :
         {DemoMain->NewChildABtn, DemoMain->NewChildBBtn, DemoMain->NewChildCBtn})
        if (TDemoChild* Child = ClickNewChild(Button))
            Children.push_back(Child);
        else
            return {};
    return Children;
}

THZTaskButton* ButtonOf(const TCustomForm* Window) {
    for (int K = 0; K < Bar()->ButtonCount(); ++K)
        if (Bar()->Buttons(K)->Form() == Window)
            return Bar()->Buttons(K);
    return nullptr;
}

std::vector<int> ButtonLefts() {
    std::vector<int> Lefts;
    for (int K = 0; K < Bar()->ButtonCount(); ++K)
        Lefts.push_back(Bar()->Buttons(K)->Left());
    return Lefts;
}

std::vector<TCustomForm*> PressedWindows() {
    std::vector<TCustomForm*> Pressed;
    for (int K = 0; K < Bar()->ButtonCount(); ++K)
        if (Bar()->Buttons(K)->Down())
            Pressed.push_back(Bar()->Buttons(K)->Form());
    return Pressed;
}

void ClickInto(TDemoChild* Child) {
    MouseClick(Child->Memo1, QPoint(8, 8));
}

std::string NameOf(QAccessibleInterface* Interface) {
    return Interface ? Interface->text(QAccessible::Name).toStdString() : "<none>";
}

QAbstractSpinBox* WidthField() {
    return qobject_cast<QAbstractSpinBox*>(
        detail::WidgetOf(DemoMain->ButtonWidthSpe)->focusProxy());
}

void RecordActivations(TDemoChild* Child, std::vector<TCustomForm*>* Log) {
    // The capture reads the old handler before the assignment replaces it, so the child's own
    // reaction still runs after the entry is logged. A second call for the same child would wrap
    // the first and log each activation twice.
    Child->OnActivate = [Child, Log, Handler = Child->OnActivate](TObject* Sender) {
        Log->push_back(Child);
        if (Handler)
            Handler(Sender);
    };
}
