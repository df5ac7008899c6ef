// The plain-Qt peer of the demonstration, under the same comparison scenarios.

#include "PeerWindows.h"
#include "Scenarios.h"
#include "TaskBarProgram.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolButton>

#include <memory>

namespace {

class PeerDemo : public bench::TaskBarProgram {
public:
    void Start() override {
        FMain = std::make_unique<peer::MainWindow>();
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
    int TaskButtonCount() const override { return FMain->Row()->ButtonCount(); }
    int TaskButtonWidth(int Index) const override { return FMain->Row()->Button(Index)->width(); }

private:
    std::unique_ptr<peer::MainWindow> FMain;
};

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PeerDemo Program;
    return bench::RunScenarios(argc, argv, Program);
}
