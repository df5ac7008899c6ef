#pragma once

// A document window of the demonstration: an MDI child that registers itself with the main
// window's task bar.

#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

namespace demo {

using namespace rizeriveva;

class TDemoChild : public TForm {
public:
    // The new child is shown and active when this returns, its task button pressed.
    static TDemoChild* CreateChild(TComponent* AOwner, const String& ACaption, int AImageIndex);

    TLabel* Label2 = FindLayoutComponent<TLabel>("Label2");
    TLabel* Label3 = FindLayoutComponent<TLabel>("Label3");
    TMemo* Memo1 = FindLayoutComponent<TMemo>("Memo1");

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    TDemoChild(TComponent* AOwner, const String& ACaption, int AImageIndex);
};

} // namespace demo
