#include "HZTPDemo.h"
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/registry/Registry.h>

#include "demo_child.h"
#include <rizeriveva/app/Application.h>

#include <array>

namespace demo {

TDemoMain* DemoMain = nullptr;

TDemoMain::TDemoMain(TComponent* AOwner) : TForm(AOwner, TLayoutLoader("TDEMOMAIN")) {
    // The New Child buttons take no focus: Ctrl+Shift and the kind's letter reach them, keys
    // that no text field of the program takes for itself.
    NewChildABtn->SetShortCut(ShortCut('A', ssCtrl | ssShift));
    NewChildBBtn->SetShortCut(ShortCut('B', ssCtrl | ssShift));
    NewChildCBtn->SetShortCut(ShortCut('C', ssCtrl | ssShift));
    NewChildDBtn->SetShortCut(ShortCut('D', ssCtrl | ssShift));
}

void TDemoMain::ButtonWidthSpeChange(TObject* Sender) {
    HZTaskBar1->SetButtonWidth(ButtonWidthSpe->Value());
}

void TDemoMain::FlatButtonsChkClick(TObject* Sender) {
    HZTaskBar1->SetFlatButtons(FlatButtonsChk->Checked());
}

void TDemoMain::HotGlyphsChkClick(TObject* Sender) {
    HZTaskBar1->SetUseHotGlyphs(HotGlyphsChk->Checked());
}

void TDemoMain::CreateNewChild(TObject* Sender) {
    struct Kind {
        TSpeedButton* Button;
        const char* Caption;
        int ImageIndex;
    };
    const std::array<Kind, 4> Kinds{{{NewChildABtn, "Child A", 0},
                                     {NewChildBBtn, "Child B", 1},
                                     {NewChildCBtn, "Child C", 2},
                                     {NewChildDBtn, "Child D", 3}}};
    for (const Kind& K : Kinds)
        if (Sender == K.Button) {
            TDemoChild::CreateChild(Application, K.Caption, K.ImageIndex);
            return;
        }
}

static const auto Registered =
    RegisterFormClass<TDemoMain>("TDemoMain")
        .Handler("ButtonWidthSpeChange", &TDemoMain::ButtonWidthSpeChange)
        .Handler("FlatButtonsChkClick", &TDemoMain::FlatButtonsChkClick)
        .Handler("HotGlyphsChkClick", &TDemoMain::HotGlyphsChkClick)
        .Handler("CreateNewChild", &TDemoMain::CreateNewChild);

} // namespace demo
