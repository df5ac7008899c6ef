#include "task_bar_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <rizeriveva/forms/detail/FormAccess.h>
#include <vector>

using namespace rizeriveva;

namespace {

// A window as a program would write one: it registers itself while it is being constructed
// and still hidden, presses its button whenever it becomes active and takes its button off
// when it closes.
class TRegisteredWindow : public TForm {
public:
    static TRegisteredWindow* CreateWindow(RIZErivEva* Bar, TFormStyle Style,
                                           const String& ACaption, int AImageIndex) {
        auto* Window = new TRegisteredWindow(Bar, Style, ACaption, AImageIndex);
        Window->AfterConstruction();
        return Window;
    }

private:
    TRegisteredWindow(RIZErivEva* Bar, TFormStyle Style, const String& ACaption, int AImageIndex)
        : TForm(Application) {
        BeginLoading();
        SetFormStyle(Style);
        if (Style == fsMDIChild) {
            SetPosition(poDefault);
            SetBounds(0, 0, 240, 160);
        } else {
            SetBounds(250 + 60 * AImageIndex, 120 + 20 * AImageIndex, 240, 160);
            // Something to take the focus, as every real window has.
            auto* Editor = new QLineEdit(Widget());
            Editor->setGeometry(10, 10, 100, 22);
        }
        SetVisible(true);
        EndLoading();
        Bar->AddButton(this, ACaption, AImageIndex);
        SetCaption(ACaption);
        OnActivate = [this, Bar](TObject*) {
            Bar->PressButton(this);
        };
        OnClose = [this, Bar](TObject*, TCloseAction& Action) {
            Bar->RemoveButton(this);
            Action = caFree;
        };
    }
};

class TaskBarFollowsWindowsTest : public TaskBarTest {
protected:
    void SetUp() override {
        TaskBarTest::SetUp();
        Bar->SetImages(ColourList(Host, {clRed, clGreen, clBlue}));
        Bar->SetHotImages(ColourList(Host, {clMaroon, clLime, clNavy}));
    }
    std::vector<TForm*> CreateThree(TFormStyle Style) {
        std::vector<TForm*> Windows;
        for (const char* Caption : {"Window A", "Window B", "Window C"}) {
            const int Index = static_cast<int>(Windows.size());
            Windows.push_back(TRegisteredWindow::CreateWindow(Bar, Style, Caption, Index));
            EXPECT_TRUE(WaitFor([&] { return OnlyPressed(Windows.back()); }));
        }
        return Windows;
    }
    bool OnlyPressed(const TForm* Window) {
        for (int K = 0; K < Bar->ButtonCount(); ++K)
            if (Bar->Buttons(K)->Down() != (Bar->Buttons(K)->Form() == Window))
                return false;
        return true;
    }
    bool Restored(const TForm* Window) {
        return Window->WindowState() == wsNormal && !detail::WindowOf(Window)->isMinimized();
    }
};

TEST_F(TaskBarFollowsWindowsTest, ButtonsFollowThreeMDIChildren) {
    const std::vector<TForm*> Windows = CreateThree(fsMDIChild);
    TForm* A = Windows[0];
    TForm* B = Windows[1];
    TForm* C = Windows[2];
    ASSERT_EQ(Bar->ButtonCount(), 3);
    EXPECT_EQ(ButtonOf(B)->Caption(), "Window B");
    EXPECT_EQ(ButtonOf(B)->Left(), 200);
    EXPECT_EQ(ShownColour(ButtonOf(B)), clGreen);
    Hover(ButtonOf(B));
    EXPECT_EQ(ShownColour(ButtonOf(B)), clLime);

    MouseClick(ButtonOf(A));
    EXPECT_TRUE(WaitFor([&] { return Host->ActiveMDIChild() == A && OnlyPressed(A); }));

    B->Close();
    EXPECT_EQ(Bar->ButtonCount(), 2);
    EXPECT_EQ(ButtonOf(C)->Left(), 400);
    EXPECT_TRUE(WaitFor([&] { return Host->MDIChildCount() == 2; }));

    C->SetWindowState(wsMinimized);
    MouseClick(ButtonOf(C));
    EXPECT_TRUE(
        WaitFor([&] { return Host->ActiveMDIChild() == C && OnlyPressed(C) && Restored(C); }));

    // The child that the windowing system activates next presses its own button.
    C->Close();
    EXPECT_TRUE(WaitFor([&] { return Bar->ButtonCount() == 1 && OnlyPressed(A); }));
    A->Close();
    EXPECT_TRUE(WaitFor([&] { return Host->MDIChildCount() == 0; }));
    EXPECT_EQ(Bar->ButtonCount(), 0);
    EXPECT_EQ(Bar->ControlCount(), 0);
}

TEST_F(TaskBarFollowsWindowsTest, ButtonsFollowThreeTopLevelWindows) {
    const std::vector<TForm*> Windows = CreateThree(fsNormal);
    TForm* A = Windows[0];
    TForm* B = Windows[1];
    ASSERT_EQ(Bar->ButtonCount(), 3);

    MouseClick(ButtonOf(A));
    EXPECT_TRUE(WaitFor(
        [&] { return QApplication::activeWindow() == detail::WidgetOf(A) && OnlyPressed(A); }));

    B->SetWindowState(wsMinimized);
    ASSERT_TRUE(WaitFor([&] { return detail::WindowOf(B)->isMinimized(); }));
    MouseClick(ButtonOf(B));
    EXPECT_TRUE(WaitFor([&] {
        return QApplication::activeWindow() == detail::WidgetOf(B) && OnlyPressed(B) && Restored(B);
    }));

    B->Close();
    EXPECT_EQ(Bar->ButtonCount(), 2);
    EXPECT_TRUE(
        WaitFor([&] { return ButtonOf(B) == nullptr && Application->ComponentCount() == 3; }));
}

} // namespace
