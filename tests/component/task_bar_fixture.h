#pragma once

// A shown, active host form with a task bar along its bottom edge, windows to register with
// it, and pictures that tell themselves apart by their colour.

#include "gui_test.h"
#include <rizeriveva/component/HZTaskBar.h>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace rizeriveva;

// The colour a button shows, or clNone when it shows no picture.
TColor ShownColour(const THZTaskButton* Button);
TColor ColourOf(const TBitmap& Picture);
std::unique_ptr<TBitmap> SolidPicture(TColor Colour);
// A list of 16 by 16 pictures, one per colour, owned by AOwner.
TImageList* ColourList(TComponent* AOwner, std::initializer_list<TColor> Colours);

// The host is the program's main form and an MDI parent, so that tests can register MDI
// children as well as top-level windows.
class TaskBarTest : public GuiTest {
protected:
    // The bar's width is the host's client width.
    static constexpr int BarWidth = 688;

    void SetUp() override;

    // Both go through the completion step that named constructors run, without which a form
    // never raises OnActivate.
    // A top-level form owned by the application, not shown.
    TForm* NewWindow(const String& Caption = "Window");
    // An MDI child of the host, shown.
    TForm* NewChild(const String& Caption = "Child");

    // The window's first button on the bar, or null.
    THZTaskButton* ButtonOf(const TForm* Window) const;
    std::vector<int> ButtonLefts() const;
    // The mouse over a control, or over the bar where no button stands.
    void Hover(TControl* Control) { MouseMove(Control); }
    void HoverEmptyBar();
    void SetHostClientWidth(int Value);

    TForm* Host = nullptr;
    RIZErivEva* Bar = nullptr;
};
