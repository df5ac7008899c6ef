#include <rizeriveva/app/Application.h>

#include <rizeriveva/app/Dialogs.h>
#include <rizeriveva/app/detail/WindowingApplication.h>
#include <rizeriveva/core/HandlerCall.h>
#include <rizeriveva/core/detail/EventBoundary.h>
#include <rizeriveva/forms/detail/FormActivation.h>
#include <rizeriveva/forms/detail/FormHost.h>
#include <rizeriveva/graphics/detail/QtGraphics.h>
#include <rizeriveva/graphics/detail/ThemeIcon.h>

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <filesystem>

namespace rizeriveva {

namespace {

// The application object as the forms see it.
class ApplicationFormHost final : public detail::FormHost {
public:
    TCustomForm* MainForm() const override { return Application->MainForm(); }
    void MainFormClosed() override { Application->Terminate(); }
    const TIcon* DefaultIcon() const override { return Application->Icon(); }
};

// Made before the application object, which installs it, and gone after it.
ApplicationFormHost TheFormHost;
TApplication TheApplication;

} // namespace

TApplication* const Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr), FIcon(std::make_unique<TIcon>()) {
    detail::SetExceptionReporter([this](std::exception_ptr Error) { ReportError(this, Error); });
    detail::SetFormHost(&TheFormHost);
}

// Reached during static destruction. A program that ended through Run has nothing left here.
// One that never ran its loop may still own forms and the windowing application, but Qt's own
// globals are gone by now and tearing them down could paint with them: the process is ending,
// so they are left to it.
TApplication::~TApplication() {
    if (FWindowing) {
        static_cast<void>(FWindowing.release());
        while (ComponentCount() > 0)
            RemoveComponent(Components(ComponentCount() - 1));
        return;
    }
    DestroyComponents();
    Destroying();
}

void TApplication::Initialize() {
    FInitialized = true;
    if (!QApplication::instance())
        FWindowing = std::make_unique<detail::WindowingApplication>();
    // Forms end the program, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    detail::FormActivation::Install();
    if (FIcon->Empty() && QFile::exists(QStringLiteral(":/MAINICON")))
        detail::SetImage(*FIcon, QImage(QStringLiteral(":/MAINICON")));
    // The icon stays the one picture; the window system gets it at every size of the theme.
    if (!FIcon->Empty() && QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(detail::ThemeIcon(*detail::ImageOf(FIcon.get())));
}

String TApplication::Title() const {
    if (!FTitle.empty())
        return FTitle;
    if (!FInitialized && QGuiApplication::instance())
        return QGuiApplication::applicationDisplayName().toStdString();
    return std::filesystem::path(detail::ExecutablePath()).stem().string();
}

void TApplication::SetDesktopId(const String& Value) {
    FDesktopId = Value;
    const QString Id = QString::fromStdString(Value);
    QGuiApplication::setDesktopFileName(Id);
    // The windowing system names the window class after the application.
    QCoreApplication::setApplicationName(Id);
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
    detail::FormActivation::Suspend(true);
    DestroyComponents();
    detail::FormActivation::Suspend(false);
    FTerminated = false;
    // Painting fills caches of Qt's that static destruction empties; the windowing
    // application must be gone before then, so the loop's end is its end too.
    FWindowing.reset();
}

void TApplication::Terminate() {
    FTerminated = true;
    if (FLoop)
        FLoop->quit();
}

void TApplication::ProcessMessages() {
    QApplication::processEvents();
}

void TApplication::HandleException(TObject* Sender) {
    if (const std::exception_ptr Error = std::current_exception())
        ReportError(Sender, Error);
}

void TApplication::ReportError(TObject* Sender, std::exception_ptr Error) {
    auto Report = [&](const std::exception& E) {
        if (OnException)
            CallHandler(OnException, Sender, E);
        else
            ShowException(E);
    };
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& E) {
        Report(E);
    } catch (...) {
        Report(std::runtime_error("An unknown error occurred"));
    }
}

void TApplication::ShowException(const std::exception& E) {
    ShowErrorMessage(E.what());
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FMainForm)
        FMainForm = nullptr;
}

} // namespace rizeriveva
