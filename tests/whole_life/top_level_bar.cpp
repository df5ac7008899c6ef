// A program of the whole-life tests: a main form with a task bar that serves three windows of
// their own, A, B and C, as a program with top-level windows uses the bar: each window presses
// its button whenever it becomes active. Each form is filled with a colour of its own, so that
// a screenshot tells which window shows where: Main yellow, A red, B green, C blue. The bar
// stands along the main form's top edge, its buttons 120 pixels wide.
//
// The user's input comes from the windowing system; what sets a scene comes on the standard
// input, one command a line:
//   show NAME       shows that window (A, B or C)
//   minimize NAME   minimizes it
//   close           closes the main form, which ends the program
// The program prints on its standard output, a line for each change:
//   active NAME     the program's active form (Main, A, B, C), or "none"
//   down NAMES      the windows whose buttons are down, joined by commas, or "-"
//   answer NAME granted|refused     what became of the activation that a click asked for

#include <rizeriveva/app/Application.h>
#include <rizeriveva/component/HZTaskBar.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using namespace rizeriveva;

namespace {

TForm* MainForm = nullptr;
RIZErivEva* Bar = nullptr;
std::vector<TForm*> Windows;

void Say(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

TForm* WindowNamed(const std::string& Name) {
    for (TForm* Window : Windows)
        if (Window->Caption() == Name)
            return Window;
    return nullptr;
}

void MakeWindow(const String& Name, TColor Colour) {
    auto* Window = new TForm(Application);
    Window->SetCaption(Name);
    Window->SetBounds(0, 0, 560, 420);
    Window->SetColor(Colour);
    Window->AfterConstruction();
    Window->OnActivate = [Window](TObject*) {
        Bar->PressButton(Window);
    };
    Bar->AddButton(Window, Name, 0);
    THZTaskButton* Button = Bar->Buttons(Bar->ButtonCount() - 1);
    Button->OnClick = [Window](TObject*) {
        Window->AwaitActivationAnswer(nullptr, [Window](TObject*, TActivationAnswer Answer) {
            Say("answer " + Window->Caption() + (Answer == aaGranted ? " granted" : " refused"));
        });
    };
    Windows.push_back(Window);
}

// What the program shows now, told whenever it changes.
void TellChanges() {
    static std::string ToldActive;
    static std::string ToldDown;
    std::string Active = "none";
    if (MainForm->Active())
        Active = "Main";
    for (TForm* Window : Windows)
        if (Window->Active())
            Active = Window->Caption();
    std::string Down;
    for (int K = 0; K < Bar->ButtonCount(); ++K)
        if (Bar->Buttons(K)->Down())
            Down += (Down.empty() ? "" : ",") + Bar->Buttons(K)->Caption();
    if (Down.empty())
        Down = "-";
    if (Active != ToldActive)
        Say("active " + (ToldActive = Active));
    if (Down != ToldDown)
        Say("down " + (ToldDown = Down));
}

void Obey(const std::string& Command) {
    const std::string::size_type Space = Command.find(' ');
    const std::string Verb = Command.substr(0, Space);
    TForm* Window = Space == std::string::npos ? nullptr : WindowNamed(Command.substr(Space + 1));
    if (Verb == "show" && Window)
        Window->Show();
    else if (Verb == "minimize" && Window)
        Window->SetWindowState(wsMinimized);
    else if (Verb == "close")
        MainForm->Close();
    else
        Say("unknown command: " + Command);
}

void ReadCommands() {
    static std::string Pending;
    char Chunk[256];
    const ssize_t Count = read(STDIN_FILENO, Chunk, sizeof Chunk);
    if (Count <= 0)
        return;
    Pending.append(Chunk, static_cast<size_t>(Count));
    for (std::string::size_type End; (End = Pending.find('\n')) != std::string::npos;) {
        const std::string Command = Pending.substr(0, End);
        Pending.erase(0, End + 1);
        Obey(Command);
    }
}

} // namespace

int main() {
    Application->Initialize();
    Application->CreateForm(MainForm);
    MainForm->SetCaption("Top-Level Bar");
    MainForm->SetBounds(0, 0, 560, 420);
    MainForm->SetColor(clYellow);
    Bar = new RIZErivEva(MainForm);
    Bar->SetParent(MainForm);
    Bar->SetAlign(alTop);
    Bar->SetButtonWidth(120);
    MakeWindow("A", clRed);
    MakeWindow("B", clLime);
    MakeWindow("C", clBlue);

    // Both go with the windowing application, at the end of Run.
    auto* Commands = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(Commands, &QSocketNotifier::activated, [] { ReadCommands(); });
    auto* Watch = new QTimer(qApp);
    QObject::connect(Watch, &QTimer::timeout, [] { TellChanges(); });
    Watch->start(20);

    Application->Run();
    return 0;
}
