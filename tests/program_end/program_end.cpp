// A whole program's life as the demonstration's main block lives it: the layer makes the
// windowing system's application from the program's command line, a form with an MDI child
// that paints a down speed button (the checkerboard fills Qt's own caches), the main form
// closed, the end. Passes when the process exits 0 with no error on the way out.
#include <rizeriveva/app/Application.h>
#include <rizeriveva/buttons/Buttons.h>

#include <QCoreApplication>
#include <QTimer>

using namespace rizeriveva;

namespace {

class TMainForm : public TForm {
public:
    explicit TMainForm(TComponent* AOwner) : TForm(AOwner) {
        SetFormStyle(fsMDIForm);
        SetBounds(100, 100, 400, 300);
    }
};

TMainForm* MainForm = nullptr;

} // namespace

int main() {
    Application->Initialize();
    Application->CreateForm(MainForm);
    // A program may also end without ever running its loop, after its windows have painted.
    if (QCoreApplication::arguments().contains(QStringLiteral("--never-run"))) {
        MainForm->Show();
        Application->ProcessMessages();
        return 0;
    }
    QTimer::singleShot(0, [] {
        auto* Child = new TForm(Application);
        Child->SetFormStyle(fsMDIChild);
        auto* Button = new TSpeedButton(Child);
        Button->SetGroupIndex(1);
        Button->SetDown(true);
        Button->SetParent(Child);
        Child->Show();
        QTimer::singleShot(50, [] { MainForm->Close(); });
    });
    Application->Run();
    return 0;
}
