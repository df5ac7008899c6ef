#pragma once

// The main window of the demonstration: an MDI parent with a tool panel, a status bar and
// the task bar directly above it.

#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/graphics/ImgList.h>
#include <rizeriveva/stdctrls/ComCtrls.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

namespace demo {

using namespace rizeriveva;

class TDemoMain : public TForm {
public:
    explicit TDemoMain(TComponent* AOwner);

    TPanel* Panel1 = FindLayoutComponent<TPanel>("Panel1");
    TSpeedButton* NewChildABtn = FindLayoutComponent<TSpeedButton>("NewChildABtn");
    TSpeedButton* NewChildBBtn = FindLayoutComponent<TSpeedButton>("NewChildBBtn");
    TSpinEdit* ButtonWidthSpe = FindLayoutComponent<TSpinEdit>("ButtonWidthSpe");
    TLabel* Label1 = FindLayoutComponent<TLabel>("Label1");
    TCheckBox* FlatButtonsChk = FindLayoutComponent<TCheckBox>("FlatButtonsChk");
    TCheckBox* HotGlyphsChk = FindLayoutComponent<TCheckBox>("HotGlyphsChk");
    TSpeedButton* NewChildCBtn = FindLayoutComponent<TSpeedButton>("NewChildCBtn");
    TSpeedButton* NewChildDBtn = FindLayoutComponent<TSpeedButton>("NewChildDBtn");
    TImageList* HotImageList = FindLayoutComponent<TImageList>("HotImageList");
    TImageList* RegImageList = FindLayoutComponent<TImageList>("RegImageList");
    TStatusBar* StatusBar1 = FindLayoutComponent<TStatusBar>("StatusBar1");
    RIZErivEva* HZTaskBar1 = FindLayoutComponent<RIZErivEva>("HZTaskBar1");

    void ButtonWidthSpeChange(TObject* Sender);
    void FlatButtonsChkClick(TObject* Sender);
    void HotGlyphsChkClick(TObject* Sender);
    void CreateNewChild(TObject* Sender);
};

// The one main window, set before its construction begins and never changed afterwards.
extern TDemoMain* DemoMain;

} // namespace demo
