#include "task_bar_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

using namespace rizeriveva;

TColor ColourOf(const TBitmap& Picture) {
    if (Picture.Empty())
        return clNone;
    return Picture.Pixel(Picture.Width() / 2, Picture.Height() / 2);
}

TColor ShownColour(const THZTaskButton* Button) {
    return ColourOf(*Button->Glyph());
}

std::unique_ptr<TBitmap> SolidPicture(TColor Colour) {
    auto Picture = std::make_unique<TBitmap>();
    Picture->SetSize(16, 16);
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X)
            Picture->SetPixel(X, Y, Colour);
    return Picture;
}

TImageList* ColourList(TComponent* AOwner, std::initializer_list<TColor> Colours) {
    auto* List = new TImageList(AOwner);
    for (TColor Colour : Colours)
        List->Add(SolidPicture(Colour).get(), nullptr);
    return List;
}

void TaskBarTest::SetUp() {
    Application->CreateForm(Host);
    ASSERT_EQ(Application->MainForm(), Host);
    Host->SetFormStyle(fsMDIForm);
    Host->SetCaption("Host");
    // Away from where the cursor starts, so that no control begins under it.
    Host->SetBounds(200, 150, 0, 0);
    Host->SetClientWidth(BarWidth);
    Host->SetClientHeight(200);
    Bar = new RIZErivEva(Host);
    Bar->SetParent(Host);
    Host->Show();
    ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Host)));
    ASSERT_EQ(Bar->Width(), BarWidth);
    // The cursor may still stand where a control of an earlier test was; a move that goes
    // nowhere brings no enter notification.
    MouseMove(Host, QPoint(Host->ClientWidth() - 20, 100));
}

TForm* TaskBarTest::NewWindow(const String& Caption) {
    auto* Window = new TForm(Application);
    Window->SetCaption(Caption);
    Window->SetBounds(300, 120, 240, 160);
    Window->AfterConstruction();
    return Window;
}

TForm* TaskBarTest::NewChild(const String& Caption) {
    auto* Child = new TForm(Application);
    Child->SetFormStyle(fsMDIChild);
    Child->SetCaption(Caption);
    Child->SetBounds(20, 10, 200, 120);
    Child->AfterConstruction();
    Child->Show();
    return Child;
}

THZTaskButton* TaskBarTest::ButtonOf(const TForm* Window) const {
    for (int K = 0; K < Bar->ButtonCount(); ++K)
        if (Bar->Buttons(K)->Form() == Window)
            return Bar->Buttons(K);
    return nullptr;
}

std::vector<int> TaskBarTest::ButtonLefts() const {
    std::vector<int> Lefts;
    for (int K = 0; K < Bar->ButtonCount(); ++K)
        Lefts.push_back(Bar->Buttons(K)->Left());
    return Lefts;
}

void TaskBarTest::HoverEmptyBar() {
    MouseMove(Bar, QPoint(Bar->Width() - 4, Bar->Height() / 2));
}

void TaskBarTest::SetHostClientWidth(int Value) {
    Host->SetClientWidth(Value);
    ProcessEvents();
}
