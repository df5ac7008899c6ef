#include "PlainQtProgram.h"

#include "PlainQtWindows.h"
#include "Scenarios.h"
#include "TaskBarProgram.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QToolButton>

#include <memory>
#include <utility>

namespace plain_qt {

namespace {

class PlainQtProgram : public bench::TaskBarProgram {
public:
    PlainQtProgram(QString Title, ChildBarMaker MakeBar)
        : FTitle(std::move(Title)), FMakeBar(MakeBar) {}

    void Start() override {
        FMain = std::make_unique<plain_qt::MainWindow>(FTitle, FMakeBar);
        // As the demonstration shows its main window: in front, and active.
        FMain->show();
        FMain->raise();
        FMain->activateWindow();
    }

    void End() override { FMain.reset(); }

    QWidget* MainWindow() const override { return FMain.get(); }

    void OpenChild(int Kind) override { FMain->NewChildButton(Kind)->click(); }

    void CloseActiveChild() override {
        QMdiSubWindow* Child = FMain->Area()->activeSubWindow();
        if (!Child && !FMain->Area()->subWindowList().isEmpty())
            Child = FMain->Area()->subWindowList().first();
        if (Child)
            Child->close();
    }

    int ChildCount() const override {
        return static_cast<int>(FMain->Area()->subWindowList().size());
    }
    int TaskButtonCount() const override { return FMain->Bar()->ButtonCount(); }
    int TaskButtonWidth(int Index) const override { return FMain->Bar()->ButtonWidth(Index); }

private:
    QString FTitle;
    ChildBarMaker FMakeBar;
    std::unique_ptr<plain_qt::MainWindow> FMain;
};

} // namespace

int RunPlainQtProgram(int argc, char** argv, const QString& Title, ChildBarMaker MakeBar) {
    QApplication App(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlainQtProgram Program(Title, MakeBar);
    return bench::RunScenarios(argc, argv, Program);
}

} // namespace plain_qt
