#include "Application.h"

#include "detail/AppEvents.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace {

// The windowing system's application when the program has not made one itself. Declared
// before the application object so that it outlives the forms that object may still own.
std::unique_ptr<QApplication> OwnQtApplication;
int QtArgc = 1;
std::string ProgramPath;
char* QtArgv[] = {nullptr, nullptr};

String ExecutablePath() {
    std::error_code Error;
    const auto Path = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? String("application") : Path.string();
}

TApplication TheApplication;

} // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr), FIcon(std::make_unique<TIcon>()) {
}

TApplication::~TApplication() {
    DestroyComponents();
    Destroying();
}

void TApplication::Initialize() {
    if (!QApplication::instance()) {
        ProgramPath = ExecutablePath();
        QtArgv[0] = ProgramPath.data();
        OwnQtApplication = std::make_unique<QApplication>(QtArgc, QtArgv);
        // Qt's own globals, made since, must outlive the forms and the application object:
        // handlers registered now run before those globals are destroyed at exit.
        std::atexit([] {
            Application->DestroyComponents();
            OwnQtApplication.reset();
        });
    }
    // Forms end the program, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    detail::AppEvents::Install();
    if (FIcon->Empty() && QFile::exists(QStringLiteral(":/MAINICON"))) {
        FIcon->SetImage(QImage(QStringLiteral(":/MAINICON")));
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(*FIcon->Image())));
    }
}

String TApplication::Title() const {
    if (!FTitle.empty())
        return FTitle;
    return std::filesystem::path(ExecutablePath()).stem().string();
}

void TApplication::SetMainForm(TCustomForm* Form) {
    Form->HandleNeeded();
    FMainForm = Form;
}

void TApplication::Run() {
    Initialize();
    if (FMainForm && !FTerminated)
        FMainForm->Show();
    QEventLoop Loop;
    FLoop = &Loop;
    if (!FTerminated)
        Loop.exec();
    FLoop = nullptr;
    // The end: the forms go, the newest first, and none of their handlers runs, not even the
    // activation of the child that the windowing system would bring forward as another goes.
    detail::AppEvents::SuspendActivation(true);
    DestroyComponents();
    detail::AppEvents::SuspendActivation(false);
    FTerminated = false;
}

void TApplication::Terminate() {
    FTerminated = true;
    if (FLoop)
        FLoop->quit();
}

void TApplication::ProcessMessages() {
    QApplication::processEvents();
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FMainForm)
        FMainForm = nullptr;
}
