// Short programs of plain host code, each of which once made the bar lie or fail, and what the
// bar shows after each of them.
#include "face_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>

namespace {

// What the bar shows once a program has run: its buttons' windows from the left, and the
// window whose button is pressed (null for none).
struct BarLook {
    QList<QWidget*> Windows;
    QWidget* Pressed = nullptr;
};

class HostProgramTest;

struct HostProgram {
    const char* What;
    std::function<BarLook(HostProgramTest&)> Run;
};

void PrintTo(const HostProgram& Program, std::ostream* Out) {
    *Out << Program.What;
}

class HostProgramTest : public FaceTest, public ::testing::WithParamInterface<HostProgram> {
public:
    using FaceTest::ClickButton;
    using FaceTest::NewSubWindow;
    using FaceTest::NewTopLevel;
    using FaceTest::Settle;
    // Keeps Made, a window of the host's, until the test ends, unless a row ends it first.
    template <class Window> Window* Keep(Window* Made) {
        FKept.emplace_back(Made);
        return Made;
    }
    void TearDown() override {
        for (const QPointer<QWidget>& Window : FKept)
            delete Window.data();
        FaceTest::TearDown();
    }

    BarLook Look() const {
        BarLook Shown;
        for (int K = 0; K < Bar->count(); ++K) {
            Shown.Windows << Bar->windowAt(K);
            if (Down(K)) {
                EXPECT_EQ(Shown.Pressed, nullptr) << "two buttons pressed";
                Shown.Pressed = Bar->windowAt(K);
            }
        }
        return Shown;
    }
    // A subwindow that survives its close, hidden.
    QMdiSubWindow* NewKeptSubWindow(const QString& Title) {
        QMdiSubWindow* Sub = NewSubWindow(Title);
        Sub->setAttribute(Qt::WA_DeleteOnClose, false);
        return Sub;
    }
    // The user activates a window of the program, as the window manager hands it the focus.
    static void Activate(QWidget* Window) {
        QApplication::setActiveWindow(Window);
        Settle();
    }
    // The user clicks into the field of a subwindow.
    static void ClickInto(QMdiSubWindow* Sub) {
        QTest::mouseClick(Sub->widget(), Qt::LeftButton, {}, QPoint(5, 5));
        Settle();
    }
    // Fills the bar with hidden windows of the host's up to Count buttons; their windows.
    QList<QWidget*> FillTo(int Count) {
        QList<QWidget*> Fillers;
        while (Bar->count() < Count) {
            TopLevels.push_back(std::make_unique<QWidget>());
            Fillers << TopLevels.back().get();
            Bar->addWindow(Fillers.back());
        }
        return Fillers;
    }
    // A second area of the host's, a window of its own, with two subwindows in it.
    struct AreaOfTwo {
        QMdiArea* Area;
        QMdiSubWindow* First;
        QMdiSubWindow* Second;
    };
    AreaOfTwo NewAreaOfTwo() {
        auto* Second = Keep(new QMdiArea);
        return {Second, Second->addSubWindow(new QWidget), Second->addSubWindow(new QWidget)};
    }
    // A second main window of the host's, shown, with an area; its area.
    QMdiArea* NewSecondMain() {
        auto* Second = Keep(new QMainWindow);
        auto* SecondArea = new QMdiArea;
        Second->setCentralWidget(SecondArea);
        Second->show();
        return SecondArea;
    }
    // A document in the served area, and a registered tool window that the user works in.
    struct DocAndTool {
        QMdiSubWindow* Doc;
        QWidget* Tool;
    };
    DocAndTool DocAndActiveTool() {
        Bar->attachMdiArea(Area);
        QMdiSubWindow* Doc = NewSubWindow("doc");
        QWidget* Tool = NewTopLevel("tool");
        Bar->addWindow(Tool);
        Activate(Tool);
        return {Doc, Tool};
    }
    // Both areas served, and the user works in a subwindow of the second main window; it.
    QMdiSubWindow* NewFarSubWindowActive() {
        QMdiArea* SecondArea = NewSecondMain();
        Bar->attachMdiArea(Area);
        Bar->attachMdiArea(SecondArea);
        QMdiSubWindow* Far = SecondArea->addSubWindow(new QWidget);
        Far->show();
        Activate(SecondArea->window());
        return Far;
    }
    QMdiArea* MainArea() const { return Area; }
    rizeriveva::qt::TaskBar* TheBar() const { return Bar; }
    QMainWindow* MainWindow() const { return Host.get(); }
    // A slot of the host's deletes Victim when the bar emits Signal the first time.
    template <class Signal> void DeleteOn(Signal Emitted, QObject* Victim) {
        QObject::connect(Bar, Emitted, Victim, [Victim] { delete Victim; });
    }
    // Lets the bar go as a slot of the host's may: the fixture's bar is then null.
    void EndBar() {
        delete Bar;
        Bar = nullptr;
    }

private:
    std::vector<QPointer<QWidget>> FKept;
};

// A window whose owner cancels every close, as a document with unsaved changes does when the
// user answers "Cancel".
class Stubborn : public QWidget {
protected:
    void closeEvent(QCloseEvent* Event) override { Event->ignore(); }
};

// Runs Heard for every warning on Qt's message handler while it lives, as a host program's own
// message handler does.
class HostMessageHandler {
public:
    explicit HostMessageHandler(std::function<void(const QString&)> Heard) {
        Current = std::move(Heard);
        FBefore = qInstallMessageHandler(
            [](QtMsgType Type, const QMessageLogContext&, const QString& Text) {
                if (Type == QtWarningMsg && Current)
                    Current(Text);
            });
    }
    ~HostMessageHandler() {
        qInstallMessageHandler(FBefore);
        Current = nullptr;
    }
    HostMessageHandler(const HostMessageHandler&) = delete;
    HostMessageHandler& operator=(const HostMessageHandler&) = delete;

private:
    static inline std::function<void(const QString&)> Current;
    QtMessageHandler FBefore;
};

const HostProgram Programs[] = {
    {"a close gives the pressed button to the subwindow the area activates, a click too",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QMdiSubWindow* A = T.NewSubWindow("A");
         QMdiSubWindow* B = T.NewSubWindow("B");
         T.MainArea()->setActiveSubWindow(A);
         QMdiSubWindow* C = T.NewSubWindow("C");
         EXPECT_TRUE(T.Look().Pressed == C) << "the new subwindow is pressed";
         C->close();
         T.Settle();
         EXPECT_TRUE(T.Look().Pressed == A) << "the area made A active again";
         QMdiSubWindow* D = T.NewSubWindow("D");
         EXPECT_TRUE(T.Look().Pressed == D);
         T.ClickInto(A);
         return BarLook{{A, B, D}, A};
     }},
    {"the area's window active again presses its active subwindow, a tool window minimized too",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QMdiSubWindow* Doc = T.NewSubWindow("doc");
         QWidget* Tool = T.NewTopLevel("Tool");
         Tool->setWindowFlag(Qt::Tool);
         Tool->show();
         T.TheBar()->addWindow(Tool);
         T.Activate(Tool);
         EXPECT_TRUE(T.Look().Pressed == Tool);
         T.Activate(T.MainWindow());
         EXPECT_TRUE(T.Look().Pressed == Doc);
         Tool->showMinimized();
         T.Settle();
         return BarLook{{Doc, Tool}, Doc};
     }},
    {"a subwindow removed and one closed stay without buttons when another is added",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QMdiSubWindow* Removed = T.NewSubWindow("removed");
         QMdiSubWindow* Closed = T.NewKeptSubWindow("closed");
         QMdiSubWindow* Kept = T.NewSubWindow("kept");
         T.TheBar()->removeWindow(Removed);
         Closed->close();
         T.Settle();
         QMdiSubWindow* Later = T.NewSubWindow("later");
         return BarLook{{Kept, Later}, Later};
     }},
    {"hidden windows that cancel their close keep their buttons",
     [](HostProgramTest& T) {
         auto* Hidden = T.Keep(new Stubborn);
         Hidden->show();
         T.Settle();
         Hidden->hide();
         auto* NeverShown = T.Keep(new Stubborn);
         for (QWidget* Window : {Hidden, NeverShown}) {
             T.TheBar()->addWindow(Window);
             Window->close();
         }
         T.Settle();
         return BarLook{{Hidden, NeverShown}, nullptr};
     }},
    {"a click on a subwindow of a minimized main window brings that window back",
     [](HostProgramTest& T) {
         QMdiArea* SecondArea = T.NewSecondMain();
         QWidget* Second = SecondArea->window();
         T.TheBar()->attachMdiArea(SecondArea);
         QMdiSubWindow* Sub = SecondArea->addSubWindow(new QWidget);
         Sub->setWindowTitle("far");
         Sub->show();
         T.Settle();
         Second->showMinimized();
         T.Settle();
         QSignalSpy Restored(T.TheBar(), &rizeriveva::qt::TaskBar::windowRestored);
         T.ClickButton(0);
         EXPECT_FALSE(Second->isMinimized());
         EXPECT_TRUE(Second->isVisible());
         EXPECT_EQ(QApplication::activeWindow(), Second);
         EXPECT_EQ(Restored.count(), 1);
         return BarLook{{Sub}, Sub};
     }},
    {"a click activates a kept subwindow closed while its main window was minimized",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QMdiSubWindow* Kept = T.NewKeptSubWindow("kept");
         QMdiSubWindow* Other = T.NewSubWindow("other");
         T.MainWindow()->showMinimized();
         T.Settle();
         Kept->close();
         T.MainWindow()->showNormal();
         HostProgramTest::Activate(T.MainWindow());
         Kept->show();
         Other->showMinimized();
         T.Settle();
         // Shown again, it has a new button, at the end.
         T.ClickButton(1);
         EXPECT_EQ(T.MainArea()->activeSubWindow(), Kept);
         return BarLook{{Other, Kept}, Kept};
     }},
    {"a click activates a subwindow minimized while its main window was minimized",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QMdiSubWindow* Doc = T.NewSubWindow("doc");
         T.MainWindow()->showMinimized();
         T.Settle();
         Doc->showMinimized();
         T.MainWindow()->showNormal();
         HostProgramTest::Activate(T.MainWindow());
         T.ClickButton(0);
         EXPECT_EQ(T.MainArea()->activeSubWindow(), Doc);
         EXPECT_FALSE(Doc->isMinimized());
         return BarLook{{Doc}, Doc};
     }},
    {"a subwindow taken out of its area and registered on its own is a window of its own",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QMdiSubWindow* Out = T.Keep(T.NewSubWindow("out"));
         T.MainArea()->removeSubWindow(Out);
         T.Settle();
         T.TheBar()->addWindow(Out);
         Out->showNormal();
         T.Settle();
         T.ClickButton(0);
         EXPECT_EQ(QApplication::activeWindow(), Out);
         EXPECT_EQ(T.TheBar()->activeWindow(), Out);
         return BarLook{{Out}, Out};
     }},
    // The area's active subwindow hidden while another window was active: the click brings
    // back the subwindow its area holds active already, and tells nobody of it.
    {"a click on the hidden active subwindow after the active tool window closed activates it",
     [](HostProgramTest& T) {
         auto [Doc, Tool] = T.DocAndActiveTool();
         Tool->close();
         Doc->hide();
         T.Activate(T.MainWindow());
         T.ClickButton(0);
         EXPECT_EQ(T.TheBar()->activeWindow(), Doc);
         return BarLook{{Doc}, Doc};
     }},
    {"a click on the hidden active subwindow while a tool window is active activates it",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QMdiSubWindow* Doc = T.NewSubWindow("doc");
         Doc->hide();
         QWidget* Tool = T.NewTopLevel("tool");
         T.TheBar()->addWindow(Tool);
         T.Activate(Tool);
         T.Activate(T.MainWindow());
         T.ClickButton(0);
         EXPECT_EQ(T.TheBar()->activeWindow(), Doc);
         return BarLook{{Doc, Tool}, Doc};
     }},
    // The area activates a subwindow added while another window has the focus, and its
    // button is pressed; the area lets it go once its window is minimized.
    {"the press a subwindow took from a tool window goes back when its main window minimizes",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QWidget* Tool = T.NewTopLevel("tool");
         T.TheBar()->addWindow(Tool);
         T.Activate(Tool);
         QMdiSubWindow* Doc = T.NewSubWindow("doc");
         T.MainWindow()->showMinimized();
         T.Settle();
         EXPECT_EQ(T.TheBar()->activeWindow(), Tool);
         return BarLook{{Tool, Doc}, Tool};
     }},
    {"the press a subwindow took from a second main window goes back when its main minimizes",
     [](HostProgramTest& T) {
         QMdiSubWindow* Far = T.NewFarSubWindowActive();
         QMdiSubWindow* Doc = T.NewSubWindow("doc");
         T.MainWindow()->showMinimized();
         T.Settle();
         EXPECT_EQ(T.TheBar()->activeWindow(), Far);
         return BarLook{{Far, Doc}, Far};
     }},
    {"the press a subwindow took from a second main window goes back when it loses its button",
     [](HostProgramTest& T) {
         QMdiSubWindow* Far = T.NewFarSubWindowActive();
         QMdiSubWindow* Removed = T.NewSubWindow("removed");
         QMdiSubWindow* Closed = T.NewSubWindow("closed");
         EXPECT_EQ(T.TheBar()->activeWindow(), Closed);
         Closed->close();
         T.Settle();
         EXPECT_EQ(T.TheBar()->activeWindow(), Removed);
         T.TheBar()->removeWindow(Removed);
         T.Settle();
         EXPECT_EQ(T.TheBar()->activeWindow(), Far);
         return BarLook{{Far}, Far};
     }},
    {"the press a subwindow took from a tool window goes back when its area activates another",
     [](HostProgramTest& T) {
         T.TheBar()->attachMdiArea(T.MainArea());
         QMdiSubWindow* Unlisted = T.NewSubWindow("unlisted");
         T.Settle();
         T.TheBar()->removeWindow(Unlisted);
         QWidget* Tool = T.NewTopLevel("tool");
         T.TheBar()->addWindow(Tool);
         T.Activate(Tool);
         QMdiSubWindow* Doc = T.NewSubWindow("doc");
         EXPECT_EQ(T.TheBar()->activeWindow(), Doc);
         Unlisted->showMaximized();
         T.Settle();
         EXPECT_EQ(T.TheBar()->activeWindow(), Tool);
         return BarLook{{Tool, Doc}, Tool};
     }},
    {"a subwindow its area still holds active, hidden and shown again, takes the press back",
     [](HostProgramTest& T) {
         auto [Doc, Tool] = T.DocAndActiveTool();
         Doc->hide();
         T.Activate(T.MainWindow());
         EXPECT_EQ(T.TheBar()->activeWindow(), Tool);
         Doc->showMaximized();
         T.Settle();
         EXPECT_EQ(T.MainArea()->activeSubWindow(), Doc);
         return BarLook{{Doc, Tool}, Doc};
     }},
    {"a click activates a subwindow of a second main window that was closed before it showed",
     [](HostProgramTest& T) {
         QMdiSubWindow* Far = T.NewFarSubWindowActive();
         QMdiArea* SecondArea = Far->mdiArea();
         auto* Other = SecondArea->addSubWindow(new QWidget);
         Other->show();
         QMdiSubWindow* Late = SecondArea->addSubWindow(new QWidget);
         Late->setAttribute(Qt::WA_DeleteOnClose, false);
         T.Settle();
         Late->close();
         // The click into the bar activates its window first, as a window manager does.
         HostProgramTest::Activate(T.MainWindow());
         T.ClickButton(T.TheBar()->indexOf(Late));
         EXPECT_EQ(SecondArea->activeSubWindow(), Late);
         EXPECT_TRUE(Late->widget()->isVisible());
         return BarLook{{Far, Other, Late}, Late};
     }},
    {"a window the host ends at its crowding warning is neither added nor removed",
     [](HostProgramTest& T) {
         const QList<QWidget*> Fillers = T.FillTo(254);
         auto* Window = new QWidget;
         QSignalSpy Added(T.TheBar(), &rizeriveva::qt::TaskBar::windowAdded);
         QSignalSpy Removed(T.TheBar(), &rizeriveva::qt::TaskBar::windowRemoved);
         const HostMessageHandler Handler([&](const QString&) { delete Window; });
         T.TheBar()->addWindow(Window);
         EXPECT_EQ(Added.count(), 0);
         EXPECT_EQ(Removed.count(), 0);
         return BarLook{Fillers, nullptr};
     }},
    // Each of these runs the host's code in the middle of the bar's look through an area that
    // is being attached: a slot of its signals, or the host's message handler at a warning.
    {"at 254 buttons a slot of windowAdded deletes the next subwindow of the area scanned",
     [](HostProgramTest& T) {
         const QList<QWidget*> Fillers = T.FillTo(254);
         auto [Scanned, First, Second] = T.NewAreaOfTwo();
         T.DeleteOn(&rizeriveva::qt::TaskBar::windowAdded, Second);
         T.TheBar()->attachMdiArea(Scanned);
         return BarLook{Fillers + QList<QWidget*>{First}, First};
     }},
    {"at 254 buttons the host's message handler deletes the next subwindow at the warning",
     [](HostProgramTest& T) {
         const QList<QWidget*> Fillers = T.FillTo(254);
         auto [Scanned, First, Second] = T.NewAreaOfTwo();
         QPointer<QMdiSubWindow> Next(Second);
         const HostMessageHandler Handler([&](const QString&) { delete Next; });
         T.TheBar()->attachMdiArea(Scanned);
         // Its area holds it active, as it does a subwindow added while another window has
         // the focus.
         return BarLook{Fillers + QList<QWidget*>{First}, First};
     }},
    {"at 254 buttons a subwindow activated during the warning's box is pressed",
     [](HostProgramTest& T) {
         QList<QWidget*> Shown = T.FillTo(254);
         T.TheBar()->attachMdiArea(T.MainArea());
         // The host shows the warning in a box of its own, active while it is open; its main
         // window is active again once the box closes.
         QMainWindow* Main = T.MainWindow();
         const HostMessageHandler Handler([Main](const QString&) {
             QWidget Box;
             Box.show();
             HostProgramTest::Activate(&Box);
             Box.close();
             HostProgramTest::Activate(Main);
         });
         QMdiSubWindow* Doc = T.NewSubWindow("doc");
         Shown << Doc;
         return BarLook{Shown, Doc};
     }},
    {"at 256 buttons a slot of windowRefused deletes the next subwindow",
     [](HostProgramTest& T) {
         const QList<QWidget*> Fillers = T.FillTo(256);
         auto [Scanned, First, Second] = T.NewAreaOfTwo();
         QSignalSpy Refused(T.TheBar(), &rizeriveva::qt::TaskBar::windowRefused);
         T.DeleteOn(&rizeriveva::qt::TaskBar::windowRefused, Second);
         T.TheBar()->attachMdiArea(Scanned);
         EXPECT_EQ(Refused.count(), 1);
         return BarLook{Fillers, nullptr};
     }},
    {"a slot of windowAdded deletes the area scanned",
     [](HostProgramTest& T) {
         auto [Scanned, First, Second] = T.NewAreaOfTwo();
         T.DeleteOn(&rizeriveva::qt::TaskBar::windowAdded, Scanned);
         T.TheBar()->attachMdiArea(Scanned);
         return BarLook{{}, nullptr};
     }},
    {"a slot of windowAdded asks the bar and adds to the area scanned",
     [](HostProgramTest& T) {
         auto [Scanned, First, Second] = T.NewAreaOfTwo();
         QMdiSubWindow* Third = nullptr;
         QObject::connect(T.TheBar(), &rizeriveva::qt::TaskBar::windowAdded, Scanned, [&] {
             if (Third)
                 return;
             Third = Scanned->addSubWindow(new QWidget);
             T.TheBar()->count();
         });
         T.TheBar()->attachMdiArea(Scanned);
         return BarLook{{First, Second, Third}, nullptr};
     }},
    {"a slot of windowAdded deletes the bar",
     [](HostProgramTest& T) {
         auto [Scanned, First, Second] = T.NewAreaOfTwo();
         QObject::connect(T.TheBar(), &rizeriveva::qt::TaskBar::windowAdded, Scanned,
                          [&T] { T.EndBar(); });
         T.TheBar()->attachMdiArea(Scanned);
         EXPECT_EQ(T.TheBar(), nullptr);
         return BarLook{};
     }},
};

TEST_P(HostProgramTest, TheBarShowsWhatTheProgramLeft) {
    const BarLook Expected = GetParam().Run(*this);
    if (!Bar)
        return; // a row that ends the bar expects nothing of it
    const BarLook Shown = Look();
    EXPECT_EQ(Shown.Windows, Expected.Windows);
    EXPECT_EQ(Shown.Pressed, Expected.Pressed);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostProgramTest, ::testing::ValuesIn(Programs),
                         [](const ::testing::TestParamInfo<HostProgram>& Row) {
                             std::string Name;
                             for (const char* Letter = Row.param.What; *Letter; ++Letter)
                                 if (std::isalnum(static_cast<unsigned char>(*Letter)))
                                     Name += *Letter;
                             return std::to_string(Row.index) + "_" + Name.substr(0, 40);
                         });

} // namespace
