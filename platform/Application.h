#pragma once

// The application object: start-up, the message loop and the end of the program.

#include "Forms.h"

#include <new>

class QEventLoop;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Creates the windowing system's application if the program has none yet.
    void Initialize();
    // Stores the new form in Reference before constructing it (set back to null if the
    // construction throws, which then propagates). The first form created is the main form
    // and gets its window at once.
    template <class TFormClass> void CreateForm(TFormClass*& Reference);
    // Shows the main form and dispatches messages until Terminate; then destroys the forms
    // the application owns, the newest first, without their OnClose.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles the events that are waiting, then returns.
    void ProcessMessages();

    TCustomForm* MainForm() const { return FMainForm; }
    // By default the executable's file name without its extension.
    String Title() const;
    void SetTitle(const String& Value) { FTitle = Value; }
    // The embedded picture named MAINICON, when the program carries one.
    TIcon* Icon() const { return FIcon.get(); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void SetMainForm(TCustomForm* Form);

    TCustomForm* FMainForm = nullptr;
    String FTitle;
    std::unique_ptr<TIcon> FIcon;
    bool FTerminated = false;
    QEventLoop* FLoop = nullptr;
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
