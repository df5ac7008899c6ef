// The demonstration on our layer, under the comparison scenarios.

#include "HZTPDemo.h"
#include "Scenarios.h"
#include "TaskBarProgram.h"

#include <rizeriveva/app/Application.h>
#include <rizeriveva/forms/detail/FormAccess.h>

#include <QApplication>
#include <QWidget>

#include <array>

using namespace rizeriveva;
using demo::DemoMain;

namespace {

// Started as the program's main block starts it, and driven through its own controls.
class OurDemo : public bench::TaskBarProgram {
public:
    void Start() override {
        Application->CreateForm(DemoMain);
        DemoMain->Show();
    }

    void End() override {
        Application->DestroyComponents();
        DemoMain = nullptr;
    }

    QWidget* MainWindow() const override { return detail::WindowOf(DemoMain); }

    void OpenChild(int Kind) override {
        const std::array<TSpeedButton*, 4> NewChildButtons{
            DemoMain->NewChildABtn, DemoMain->NewChildBBtn, DemoMain->NewChildCBtn,
            DemoMain->NewChildDBtn};
        NewChildButtons[Kind]->Click();
    }

    void CloseActiveChild() override {
        TCustomForm* Child = DemoMain->ActiveMDIChild();
        if (!Child && DemoMain->MDIChildCount() > 0)
            Child = DemoMain->MDIChildren(0);
        if (Child)
            Child->Close();
    }

    int ChildCount() const override { return DemoMain->MDIChildCount(); }
    int TaskButtonCount() const override { return DemoMain->HZTaskBar1->ButtonCount(); }
    int TaskButtonWidth(int Index) const override {
        return DemoMain->HZTaskBar1->Buttons(Index)->Width();
    }
};

} // namespace

int main(int argc, char** argv) {
    // The program's own windowing application, which Application->Initialize then runs on, as
    // the other programs of the comparison make theirs; ended here, with the forms gone first,
    // as Run ends it. Run itself would wait for the user.
    QApplication Windowing(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    OurDemo Program;
    const int Result = bench::RunScenarios(argc, argv, Program);
    Application->DestroyComponents();
    return Result;
}
