#pragma once

// The application object: start-up, the message loop and the end of the program.

#include <rizeriveva/forms/Forms.h>

#include <exception>
#include <memory>
#include <new>

class QEventLoop;

namespace rizeriveva {

namespace detail {
class WindowingApplication;
}

// Receives an error that a handler let escape while the program was handling an event.
using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Creates the windowing system's application, from the program's command line, if the
    // program has none yet. The application object then owns it until the end of Run.
    void Initialize();
    // Whether Initialize has run: the program runs on this application object, rather than
    // merely hosting our controls in a Qt program of its own (the task bar's Qt face).
    bool Initialized() const { return FInitialized; }
    // Stores the new form in Reference before constructing it (set back to null if the
    // construction throws, which then propagates). The first form created is the main form
    // and gets its window at once.
    template <class TFormClass> void CreateForm(TFormClass*& Reference);
    // Shows the main form and dispatches messages until Terminate; then destroys the forms
    // the application owns, the newest first, without their OnClose, and last the windowing
    // system's application that Initialize made. Everything that paints is gone when Run
    // returns, before the program's static objects (and Qt's) are destroyed.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles the events that are waiting, then returns.
    void ProcessMessages();

    TCustomForm* MainForm() const { return FMainForm; }
    // By default the executable's file name without its extension; in a Qt program that only
    // hosts our controls (Initialize never ran), the program's own display name.
    String Title() const;
    void SetTitle(const String& Value) { FTitle = Value; }
    // The name of the program's desktop entry without ".desktop", a reverse domain name such as
    // "org.example.Program". Desktops tie the program's windows to the entry (its name, its
    // icon) by it: it becomes the desktop file name and the X window class. Set it before the
    // program makes its first window; empty, the window class is the executable's name.
    String DesktopId() const { return FDesktopId; }
    void SetDesktopId(const String& Value);
    // The embedded picture named MAINICON, when the program carries one.
    TIcon* Icon() const { return FIcon.get(); }

    // Reports the error now being handled (call it from a catch block): to OnException when
    // set, otherwise in a message box. The program goes on.
    void HandleException(TObject* Sender);
    // The message box of an error: its text, the application's title, an error icon, OK.
    void ShowException(const std::exception& E);
    // Errors that escape an event's handler arrive here instead of ending the program.
    TExceptionEvent OnException;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void SetMainForm(TCustomForm* Form);
    void ReportError(TObject* Sender, std::exception_ptr Error);

    TCustomForm* FMainForm = nullptr;
    String FTitle;
    String FDesktopId;
    std::unique_ptr<TIcon> FIcon;
    bool FTerminated = false;
    bool FInitialized = false;
    QEventLoop* FLoop = nullptr;
    // Declared last: destroyed first, should the program end without running its loop.
    std::unique_ptr<detail::WindowingApplication> FWindowing;
};

extern TApplication* const Application;

template <class TFormClass> void TApplication::CreateForm(TFormClass*& Reference) {
    static_assert(alignof(TFormClass) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    Initialize();
    void* Memory = ::operator new(sizeof(TFormClass));
    Reference = static_cast<TFormClass*>(Memory);
    try {
        Reference = ::new (Memory) TFormClass(this);
    } catch (...) {
        Reference = nullptr;
        ::operator delete(Memory);
        throw;
    }
    Reference->AfterConstruction();
    if (!FMainForm)
        SetMainForm(Reference);
}

} // namespace rizeriveva
