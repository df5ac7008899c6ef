// Fuzz target: a form built from a stored layout. Whatever the bytes, the form is either built,
// shown (and painted) and destroyed, or its construction fails with a layout error and leaves
// nothing behind. The form class has the handlers the demonstration's layouts name, so those
// layouts, with their root class renamed, are seeds.
#include <rizeriveva/app/Application.h>
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/component/HZTaskButton.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/graphics/ImgList.h>
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/registry/Registry.h>
#include <rizeriveva/stdctrls/ComCtrls.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QApplication>
#include <QOpenGLContext>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <typeinfo>

using namespace rizeriveva;

namespace {

class TFuzzForm : public TForm {
public:
    TFuzzForm(TComponent* AOwner, const TLayoutSource& Layout)
        : TForm(AOwner, TLayoutLoader(Layout)) {}
    void Notified(TObject*) { ++Notifications; }
    void Closing(TObject*, TCloseAction&) { ++Notifications; }
    int Notifications = 0;
};

const auto FuzzFormRegistered = RegisterFormClass<TFuzzForm>("TFuzzForm")
                                    .Handler("FormActivate", &TFuzzForm::Notified)
                                    .Handler("FormClose", &TFuzzForm::Closing)
                                    .Handler("ButtonWidthSpeChange", &TFuzzForm::Notified)
                                    .Handler("FlatButtonsChkClick", &TFuzzForm::Notified)
                                    .Handler("HotGlyphsChkClick", &TFuzzForm::Notified)
                                    .Handler("CreateNewChild", &TFuzzForm::Notified);

// The program's MDI main form, so that a layout may make its form an MDI child.
class TFuzzMain : public TForm {
public:
    explicit TFuzzMain(TComponent* AOwner) : TForm(AOwner) {
        SetFormStyle(fsMDIForm);
        SetBounds(100, 100, 480, 360);
    }
};

TFuzzMain* MainForm = nullptr;

// Runs what the form left queued: releases, paints, deferred deletions.
void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

[[noreturn]] void Fault(const char* What) {
    std::fprintf(stderr, "%s\n", What);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own, for its whole life: taking it down at exit would race the windowing
    // system's globals that the campaign made meanwhile.
    static QApplication* const QtApplication = new QApplication(*Argc, *Argv);
    (void)QtApplication;
    // The task bar's classes register with the file that defines them: name them to link it.
    (void)typeid(RIZErivEva);
    (void)typeid(THZTaskButton);
    Application->Initialize();
    Application->CreateForm(MainForm);
    MainForm->Show();
    Settle();
    // A program that never runs the application's loop takes its forms down itself, before
    // the windowing system's globals go: those made while showing them, and the one a window
    // asks for as it goes (made now, so that it outlives this handler).
    (void)QOpenGLContext::currentContext();
    std::atexit([] {
        delete MainForm;
        Settle();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TLayoutSource Source;
    Source.Name = "FUZZ";
    Source.Text.assign(reinterpret_cast<const char*>(Data), Size);
    Source.ScreenPixelsPerInch = 96;
    const int Before = Application->ComponentCount();
    TFuzzForm* Form = nullptr;
    try {
        Form = new TFuzzForm(Application, Source);
    } catch (const ELayoutError&) {
        Settle();
        if (Application->ComponentCount() != Before)
            Fault("A layout error left a component behind");
        return 0;
    }
    Form->AfterConstruction();
    Form->Show();
    Settle();
    Form->Repaint();
    delete Form;
    Settle();
    if (Application->ComponentCount() != Before)
        Fault("Destroying the form left a component behind");
    return 0;
}
