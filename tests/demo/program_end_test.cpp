#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QTimer>
#include <QWidget>

#include <ostream>
#include <rizeriveva/forms/detail/FormAccess.h>

using namespace rizeriveva;
using namespace demo;

namespace {

struct EndCase {
    const char* Name;
    // What the user did to the children of kinds A, B and C before closing the main window.
    void (*Before)(const std::vector<TDemoChild*>& Children);
};

void PrintTo(const EndCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ProgramEnd : public DemoProgramTest, public ::testing::WithParamInterface<EndCase> {};

// The program's own road: Run shows the main window, the user opens three children and closes
// the main window. The children agree to close but are not closed: no close handler runs, their
// buttons stay until the forms are destroyed, the newest first and the main window last.
TEST_P(ProgramEnd, ClosingTheMainWindowWithChildrenOpenEndsRunWithoutTheirCloseHandlers) {
    Application->CreateForm(DemoMain);
    MessageBoxAnswerer Boxes;
    TDestructionLog Destroyed;
    std::vector<const TComponent*> Expected;
    int ChildCloses = 0;
    std::vector<TCustomForm*> Activations;
    int ButtonsAtTermination = -1;
    bool TerminatedByClose = false;
    QTimer Guard; // should the end never come, the test fails instead of hanging
    Guard.setSingleShot(true);
    QObject::connect(&Guard, &QTimer::timeout, [] { Application->Terminate(); });
    Guard.start(10000);

    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(DemoMain->Showing()) << "Run shows the main window";
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(DemoMain)));
        const std::vector<TDemoChild*> Children = OpenChildrenABC();
        ASSERT_EQ(Children.size(), 3u);
        GetParam().Before(Children);
        ProcessEvents();
        ASSERT_EQ(Bar()->ButtonCount(), 3);
        for (TDemoChild* Child : Children) {
            Child->OnClose = [&ChildCloses, Handler = Child->OnClose](TObject* Sender,
                                                                      TCloseAction& Action) {
                ++ChildCloses;
                Handler(Sender, Action);
            };
            Destroyed.Watch(Child);
            RecordActivations(Child, &Activations);
        }
        Destroyed.Watch(DemoMain);
        Expected = {Children[2], Children[1], Children[0], DemoMain};

        detail::WindowOf(DemoMain)->close();

        TerminatedByClose = Application->Terminated();
        ButtonsAtTermination = Bar()->ButtonCount();
    });
    Application->Run();

    EXPECT_TRUE(Guard.isActive()) << "Run ended by the guard, not by the close";
    EXPECT_TRUE(TerminatedByClose);
    EXPECT_EQ(ButtonsAtTermination, 3);
    EXPECT_EQ(ChildCloses, 0);
    EXPECT_TRUE(Activations.empty()) << "no child handler runs on the way out";
    EXPECT_EQ(Destroyed.Components, Expected);
    EXPECT_EQ(Boxes.Count(), 0);
    EXPECT_EQ(Application->ComponentCount(), 0);
    EXPECT_EQ(Application->MainForm(), nullptr);
}

const EndCase kEndCases[] = {
    {"AllChildrenNormal",
     [](const std::vector<TDemoChild*>&) {
     }},
    {"OneMinimizedOneMaximized",
     [](const std::vector<TDemoChild*>& Children) {
         detail::WindowOf(Children[0])->showMinimized();
         detail::WindowOf(Children[2])->showMaximized();
     }},
};

INSTANTIATE_TEST_SUITE_P(ProgramEnd, ProgramEnd, ::testing::ValuesIn(kEndCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
