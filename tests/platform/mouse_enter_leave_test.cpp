#include "gui_test.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <functional>
#include <string>
#include <vector>

using namespace rizeriveva;

namespace {

using TLog = std::vector<std::string>;

// Speed buttons and a panel that write the mouse notifications they get into one log: a button
// its own, the panel those that its buttons pass on.
class TLoggingButton : public TSpeedButton {
public:
    TLoggingButton(TComponent* AOwner, TLog& Log) : TSpeedButton(AOwner), FLog(Log) {}
    void CMMouseEnter(TControl* Source) override {
        if (Source == this)
            FLog.push_back("enter " + Name());
        TSpeedButton::CMMouseEnter(Source);
    }
    void CMMouseLeave(TControl* Source) override {
        if (Source == this)
            FLog.push_back("leave " + Name());
        TSpeedButton::CMMouseLeave(Source);
    }

private:
    TLog& FLog;
};

class TLoggingPanel : public TPanel {
public:
    TLoggingPanel(TComponent* AOwner, TLog& Log) : TPanel(AOwner), FLog(Log) {}
    void CMMouseEnter(TControl* Source) override {
        if (Source != this)
            FLog.push_back("panel hears enter " + Source->Name());
        TPanel::CMMouseEnter(Source);
    }
    void CMMouseLeave(TControl* Source) override {
        if (Source != this)
            FLog.push_back("panel hears leave " + Source->Name());
        TPanel::CMMouseLeave(Source);
    }

private:
    TLog& FLog;
};

struct Step {
    const char* What;
    std::function<void()> Act;
    TLog Heard; // what the log gains by the step
};

class MouseEnterLeave : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(200, 100, 300, 120);
        Panel = new TLoggingPanel(Form, Log);
        Panel->SetName("Panel");
        Panel->SetBounds(10, 10, 200, 40);
        Panel->SetParent(Form);
        A = NewButton("A", 10);
        B = NewButton("B", 60);
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    }

    TLoggingButton* NewButton(const String& Name, int Left) {
        auto* Button = new TLoggingButton(Form, Log);
        Button->SetName(Name);
        Button->SetBounds(Left, 9, 40, 22);
        Button->SetParent(Panel);
        return Button;
    }

    void Run(const std::vector<Step>& Steps) {
        for (const Step& S : Steps) {
            SCOPED_TRACE(S.What);
            Log.clear();
            S.Act();
            ProcessEvents();
            EXPECT_EQ(Log, S.Heard);
        }
    }

    QPoint PanelBackground() const { return QPoint(150, 20); }

    TLog Log;
    TForm* Form = nullptr;
    TLoggingPanel* Panel = nullptr;
    TLoggingButton* A = nullptr;
    TLoggingButton* B = nullptr;
};

TEST_F(MouseEnterLeave, EachButtonHearsTheMouseComeAndGoAndPassesItOn) {
    Run({
        {"onto A", [&] { MouseMove(A); }, {"enter A", "panel hears enter A"}},
        {"within A", [&] { MouseMove(A, QPoint(2, 2)); }, {}},
        {"from A onto B",
         [&] { MouseMove(B); },
         {"leave A", "panel hears leave A", "enter B", "panel hears enter B"}},
        {"onto the panel",
         [&] { MouseMove(Panel, PanelBackground()); },
         {"leave B", "panel hears leave B"}},
        {"onto A again", [&] { MouseMove(A); }, {"enter A", "panel hears enter A"}},
        {"off the window",
         [&] { MouseMove(Form, QPoint(-60, -60)); },
         {"leave A", "panel hears leave A"}},
    });
}

TEST_F(MouseEnterLeave, WhileAPressHoldsTheMouseOnlyThePressedButtonHears) {
    Run({
        {"onto A", [&] { MouseMove(A); }, {"enter A", "panel hears enter A"}},
        {"press A", [&] { MousePress(A); }, {}},
        {"out over B", [&] { MouseMove(A, CentreIn(A, B)); }, {"leave A", "panel hears leave A"}},
        {"over the panel", [&] { MouseMove(A, CentreIn(A, Panel) + QPoint(40, 0)); }, {}},
        {"back onto A", [&] { MouseMove(A, QPoint(3, 3)); }, {"enter A", "panel hears enter A"}},
        {"out over B again",
         [&] { MouseMove(A, CentreIn(A, B)); },
         {"leave A", "panel hears leave A"}},
        // The press is over: B, under the mouse, hears of it now.
        {"release over B",
         [&] { MouseRelease(A, CentreIn(A, B)); },
         {"enter B", "panel hears enter B"}},
        {"onto A",
         [&] { MouseMove(A); },
         {"leave B", "panel hears leave B", "enter A", "panel hears enter A"}},
    });
}

TEST_F(MouseEnterLeave, AFlatButtonIsMarkedHoveredBetweenEnterAndLeaveButNotByAPress) {
    A->SetFlat(true);
    B->SetFlat(true);
    auto Frames = [&] {
        return std::pair(A->Look().Frame, B->Look().Frame);
    };
    using enum TButtonFrame;
    struct MarkStep {
        const char* What;
        std::function<void()> Act;
        std::pair<TButtonFrame, TButtonFrame> Frames;
        bool AHovered, BHovered;
    };
    const MarkStep Steps[] = {
        {"onto A", [&] { MouseMove(A); }, {ThinRaised, None}, true, false},
        {"press A", [&] { MousePress(A); }, {ThinSunken, None}, true, false},
        // The leave comes while the press is in progress: the mark stays until it ends.
        {"out over B", [&] { MouseMove(A, CentreIn(A, B)); }, {ThinRaised, None}, true, false},
        {"release over B",
         [&] { MouseRelease(A, CentreIn(A, B)); },
         {None, ThinRaised},
         false,
         true},
        {"onto the panel",
         [&] { MouseMove(Panel, PanelBackground()); },
         {None, None},
         false,
         false},
        {"onto A and click",
         [&] {
             MouseMove(A);
             MouseClick(A);
         },
         {ThinRaised, None},
         true,
         false},
        {"onto B and press",
         [&] {
             MouseMove(B);
             MousePress(B);
         },
         {None, ThinSunken},
         false,
         true},
        {"release over A",
         [&] { MouseRelease(B, CentreIn(B, A)); },
         {ThinRaised, None},
         true,
         false},
    };
    for (const MarkStep& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Act();
        ProcessEvents();
        EXPECT_EQ(Frames(), S.Frames);
        EXPECT_EQ(A->MouseInControl(), S.AHovered);
        EXPECT_EQ(B->MouseInControl(), S.BHovered);
    }
}

} // namespace
