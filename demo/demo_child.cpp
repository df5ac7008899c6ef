#include "demo_child.h"
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/registry/Registry.h>

#include "HZTPDemo.h"

namespace demo {

TDemoChild* TDemoChild::CreateChild(TComponent* AOwner, const String& ACaption, int AImageIndex) {
    auto* Child = new TDemoChild(AOwner, ACaption, AImageIndex);
    Child->AfterConstruction(); // shown and activated only now, after its registration
    return Child;
}

TDemoChild::TDemoChild(TComponent* AOwner, const String& ACaption, int AImageIndex)
    : TForm(AOwner, TLayoutLoader("TDEMOCHILD")) {
    DemoMain->HZTaskBar1->AddButton(this, ACaption, AImageIndex);
    SetCaption(ACaption);
    TIcon Icon;
    DemoMain->RegImageList->GetIcon(AImageIndex, &Icon);
    SetIcon(&Icon);
}

void TDemoChild::FormActivate(TObject* Sender) {
    DemoMain->HZTaskBar1->PressButton(this);
}

void TDemoChild::FormClose(TObject* Sender, TCloseAction& Action) {
    DemoMain->HZTaskBar1->RemoveButton(this);
    Action = caFree;
}

static const auto Registered = RegisterFormClass<TDemoChild>("TDemoChild")
                                   .Handler("FormActivate", &TDemoChild::FormActivate)
                                   .Handler("FormClose", &TDemoChild::FormClose);

} // namespace demo
