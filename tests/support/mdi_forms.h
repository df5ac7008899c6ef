#pragma once

// Forms built in code the way a stored layout builds them, for tests of forms and MDI: an MDI
// main form with a tool panel that holds a focusable editor, and MDI children made by a named
// constructor that completes construction afterwards.

#include "gui_test.h"
#include <rizeriveva/app/Application.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <QLineEdit>
#include <QMdiSubWindow>

#include <vector>

using namespace rizeriveva;

// Which form raised OnActivate, by caption, in order.
using TActivationLog = std::vector<String>;

class TTestMainForm : public TForm {
public:
    explicit TTestMainForm(TComponent* AOwner) : TForm(AOwner) {
        BeginLoading();
        SetFormStyle(fsMDIForm);
        SetCaption("Main");
        // Away from the cursor's starting point, so that no move starts over a window.
        SetBounds(200, 100, 696, 480);
        ToolPanel = new TPanel(this);
        detail::BeginLoading(ToolPanel);
        ToolPanel->SetAlign(alTop);
        ToolPanel->SetHeight(49);
        ToolPanel->SetParent(this);
        detail::EndLoading(ToolPanel);
        EndLoading();
        // The panel itself takes no focus; the editor stands in for the tool panel's own
        // focusable controls.
        Editor = new QLineEdit(detail::WidgetOf(ToolPanel));
        Editor->setGeometry(300, 10, 100, 22);
        Editor->show();
    }

    ~TTestMainForm() override {
        if (OnDestroying)
            OnDestroying(this);
    }

    TPanel* ToolPanel = nullptr;
    QLineEdit* Editor = nullptr;
    // Runs as destruction begins, before the form takes anything down.
    TNotifyEvent OnDestroying;
};

class TTestChild : public TForm {
public:
    // Constructs, then completes construction: the form shows and activates only now.
    static TTestChild* CreateChild(TComponent* AOwner, const String& ACaption,
                                   TActivationLog* Log = nullptr) {
        auto* Child = new TTestChild(AOwner, ACaption, Log);
        Child->AfterConstruction();
        return Child;
    }

    ~TTestChild() override {
        if (OnDestroying)
            OnDestroying(this);
    }

    QMdiSubWindow* SubWindow() const { return static_cast<QMdiSubWindow*>(detail::WindowOf(this)); }
    // Runs as destruction begins, before the form takes anything down.
    TNotifyEvent OnDestroying;

protected:
    TTestChild(TComponent* AOwner, const String& ACaption, TActivationLog* Log) : TForm(AOwner) {
        BeginLoading(); // as the layout reader: Visible only marks the form to be shown
        SetFormStyle(fsMDIChild);
        SetPosition(poDefault);
        SetBounds(0, 0, 240, 160);
        SetVisible(true);
        EndLoading();
        SetCaption(ACaption);
        if (Log)
            OnActivate = [this, Log](TObject*) {
                Log->push_back(Caption());
            };
    }
};

// The application's main form, an MDI parent, shown and the active window; Log for the children
// that record their activations.
class MDIMainFormTest : public GuiTest {
protected:
    void SetUp() override {
        Application->CreateForm(Main);
        Main->Show();
        EXPECT_TRUE(ActivateWindow(detail::WidgetOf(Main)));
    }

    TTestMainForm* Main = nullptr;
    TActivationLog Log;
};
