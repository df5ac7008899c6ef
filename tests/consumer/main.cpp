// A program that uses the installed package as any other program would: only the public
// headers, only the imported targets. It puts a task bar on its main form, registers two
// windows with it, works the bar through its public interface, and reads a form from a stored
// layout that names platform classes and the task bar by class name: their registration must
// reach a program that links the static libraries. Prints one line, OK or what went wrong.

#include <rizeriveva/app/Application.h>
#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <cstdio>
#include <stdexcept>
#include <string>

using namespace rizeriveva;

namespace {

void Check(bool Holds, const std::string& What) {
    if (!Holds)
        throw std::runtime_error(What);
}

// A form of the program's own whose fields bind to what its layout created.
class TStoredForm : public TForm {
public:
    TStoredForm(TComponent* AOwner, const TLayoutSource& Layout) : TForm(AOwner, TLayoutLoader(Layout)) {}

    TPanel* ToolPanel = FindLayoutComponent<TPanel>("ToolPanel");
    TLabel* HintLabel = FindLayoutComponent<TLabel>("HintLabel");
    RIZErivEva* WindowBar = FindLayoutComponent<RIZErivEva>("WindowBar");
};

const auto Registered = RegisterFormClass<TStoredForm>("TStoredForm");

const char* const kStoredLayout = "object StoredForm: TStoredForm\n"
                                  "  Left = 120\n"
                                  "  Top = 100\n"
                                  "  Width = 420\n"
                                  "  Height = 240\n"
                                  "  Caption = 'Stored'\n"
                                  "  object ToolPanel: TPanel\n"
                                  "    Height = 40\n"
                                  "    Align = alTop\n"
                                  "    object HintLabel: TLabel\n"
                                  "      Left = 8\n"
                                  "      Top = 12\n"
                                  "      Caption = 'Read from text'\n"
                                  "    end\n"
                                  "  end\n"
                                  "  object WindowBar: RIZErivEva\n"
                                  "    FlatButtons = False\n"
                                  "    ButtonWidth = 120\n"
                                  "    UseHotGlyphs = False\n"
                                  "  end\n"
                                  "end\n";

TForm* MainForm = nullptr;

TForm* NewWindow(const String& Caption) {
    auto* Window = new TForm(Application);
    Window->SetCaption(Caption);
    Window->SetBounds(300, 120, 240, 160);
    Window->AfterConstruction();
    Window->Show();
    return Window;
}

void CheckTaskBar() {
    auto* Bar = new RIZErivEva(MainForm);
    Bar->SetParent(MainForm);
    TForm* First = NewWindow("First");
    TForm* Second = NewWindow("Second");
    Bar->AddButton(First, First->Caption(), 0);
    Bar->AddButton(Second, Second->Caption(), 1);

    Check(Bar->ButtonCount() == 2, "the bar does not hold two buttons");
    Check(Bar->Buttons(0)->Form() == First && Bar->Buttons(1)->Form() == Second,
          "the buttons do not stand for their windows in the order added");
    Check(Bar->Buttons(1)->Caption() == "Second", "a button does not show its caption");

    Bar->PressButton(First);
    Check(Bar->Buttons(0)->Down() && !Bar->Buttons(1)->Down(), "pressing the first button");
    Bar->PressButton(Second);
    Check(!Bar->Buttons(0)->Down() && Bar->Buttons(1)->Down(),
          "pressing the second button does not raise the first");

    Second->SetWindowState(wsMinimized);
    Bar->Buttons(1)->Click();
    Check(Second->Visible() && Second->WindowState() == wsNormal,
          "a click on a button does not bring its window back");

    Bar->RemoveButton(First);
    Check(Bar->ButtonCount() == 1 && Bar->Buttons(0)->Form() == Second,
          "removing the first window's button");
    try {
        Bar->Buttons(1);
        Check(false, "a slot out of range gives a button");
    } catch (const std::out_of_range&) {
    }

    delete Second;
    Check(Bar->ButtonCount() == 0, "a freed window keeps its button");
    delete First;
}

void CheckStoredLayout() {
    TLayoutSource Source;
    Source.Name = "StoredForm";
    Source.Text = kStoredLayout;
    Source.ScreenPixelsPerInch = 96;
    auto* Form = new TStoredForm(Application, Source);

    Check(Form->Caption() == "Stored", "the stored form's caption");
    Check(Form->ToolPanel->Parent() == Form && Form->ToolPanel->Align() == alTop,
          "the stored panel");
    Check(Form->HintLabel->Parent() == Form->ToolPanel &&
              Form->HintLabel->Caption() == "Read from text",
          "the stored label");
    Check(Form->WindowBar->Parent() == Form && Form->WindowBar->Align() == alBottom,
          "the stored task bar does not stand along the form's bottom edge");
    Check(!Form->WindowBar->FlatButtons() && Form->WindowBar->ButtonWidth() == 120 &&
              !Form->WindowBar->UseHotGlyphs(),
          "the stored task bar's properties");
}

} // namespace

int main() {
    Application->Initialize();
    Application->CreateForm(MainForm);
    int Status = 0;
    try {
        MainForm->SetCaption("Consumer");
        MainForm->Show();
        Application->ProcessMessages();
        CheckTaskBar();
        CheckStoredLayout();
        std::puts("consumer: OK, the installed package builds a task bar and reads a layout");
    } catch (const std::exception& E) {
        std::fprintf(stderr, "consumer: FAILED: %s\n", E.what());
        Status = 1;
    }
    // Run with the loop already ended destroys the forms and the windowing application.
    Application->Terminate();
    Application->Run();
    return Status;
}
