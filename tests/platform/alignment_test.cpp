#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <QMdiArea>
#include <QWidget>

#include <ostream>
#include <tuple>

using namespace rizeriveva;

namespace {

TRect Bounds(const TControl* Control) {
    return Control->BoundsRect();
}

TRect Rect(int Left, int Top, int Width, int Height) {
    return {Left, Top, Left + Width, Top + Height};
}

struct AlignCase {
    const char* Name;
    bool StatusBarFirst; // creation order of the two bottom controls
    bool Loading;        // built as the layout reader builds, or control by control
    bool MDIForm;
};

void PrintTo(const AlignCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// The main window's arrangement: a tool panel along the top, a status bar along the bottom and a
// task bar right above it, standing where the stored layout puts them, on a form with a client
// area of 688 x 453.
class TopAndBottomAlignment : public GuiTest, public ::testing::WithParamInterface<AlignCase> {
protected:
    TPanel* NewPanel(const String& Name, TAlign Align, int Top, int Height) {
        auto* Panel = new TPanel(Form);
        if (GetParam().Loading)
            detail::BeginLoading(Panel);
        Panel->SetName(Name);
        Panel->SetBounds(0, Top, 185, Height);
        Panel->SetAlign(Align);
        Panel->SetParent(Form);
        return Panel;
    }

    void Build() {
        const AlignCase& Case = GetParam();
        Form = new TForm(Application);
        if (Case.Loading)
            detail::BeginLoading(Form);
        if (Case.MDIForm)
            Form->SetFormStyle(fsMDIForm);
        Form->SetBounds(200, 100, 696, 480);
        ToolPanel = NewPanel("ToolPanel", alTop, 0, 49);
        if (Case.StatusBarFirst) {
            StatusBar = NewPanel("StatusBar", alBottom, 434, 19);
            TaskBar = NewPanel("TaskBar", alBottom, 409, 25);
        } else {
            TaskBar = NewPanel("TaskBar", alBottom, 409, 25);
            StatusBar = NewPanel("StatusBar", alBottom, 434, 19);
        }
        if (Case.Loading) {
            for (TPanel* Panel : {ToolPanel, TaskBar, StatusBar})
                detail::EndLoading(Panel);
            detail::EndLoading(Form);
        }
        Form->Show();
    }

    void ExpectArranged(int ClientWidth, int ClientHeight) {
        ASSERT_EQ(Form->ClientWidth(), ClientWidth);
        ASSERT_EQ(Form->ClientHeight(), ClientHeight);
        EXPECT_EQ(Bounds(ToolPanel), Rect(0, 0, ClientWidth, 49));
        EXPECT_EQ(Bounds(StatusBar), Rect(0, ClientHeight - 19, ClientWidth, 19));
        EXPECT_EQ(Bounds(TaskBar), Rect(0, ClientHeight - 19 - 25, ClientWidth, 25));
        if (QMdiArea* Client = detail::MDIClientOf(Form)) {
            EXPECT_EQ(Client->geometry(), QRect(0, 49, ClientWidth, ClientHeight - 49 - 19 - 25));
        }
        EXPECT_EQ(detail::WidgetOf(StatusBar)->geometry(),
                  QRect(0, ClientHeight - 19, ClientWidth, 19));
    }

    TForm* Form = nullptr;
    TPanel* ToolPanel = nullptr;
    TPanel* StatusBar = nullptr;
    TPanel* TaskBar = nullptr;
};

TEST_P(TopAndBottomAlignment, StacksBottomControlsByTheirBottomEdgesAgainOnEveryResize) {
    Build();
    ExpectArranged(688, 453);
    if (GetParam().MDIForm) { // the stored size leaves the client area 688 x 360
        EXPECT_EQ(detail::MDIClientOf(Form)->size(), QSize(688, 360));
    }

    Form->SetBounds(Form->Left(), Form->Top(), 508, 300);
    ExpectArranged(500, 273);

    // As the user sizes the window: the layer takes the new size from the window.
    detail::WidgetOf(Form)->resize(620, 410);
    ASSERT_TRUE(WaitFor([&] { return Form->ClientWidth() == 620; }));
    ExpectArranged(620, 410);

    // No client width left at all, then back to the stored size.
    Form->SetBounds(Form->Left(), Form->Top(), 8, 480);
    ExpectArranged(0, 453);
    Form->SetBounds(Form->Left(), Form->Top(), 696, 480);
    ExpectArranged(688, 453);
}

const AlignCase kAlignCases[] = {
    {"StatusBarReadFirst", true, true, false},       {"TaskBarReadFirst", false, true, false},
    {"StatusBarCreatedFirst", true, false, false},   {"TaskBarCreatedFirst", false, false, false},
    {"MDIFormStatusBarReadFirst", true, true, true}, {"MDIFormTaskBarReadFirst", false, true, true},
};

INSTANTIATE_TEST_SUITE_P(Alignment, TopAndBottomAlignment, ::testing::ValuesIn(kAlignCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The lower bottom edge goes lower, even for a control whose top stands higher.
TEST(Alignment, BottomControlsGoByTheirBottomEdgesNotTheirTops) {
    TForm Form(nullptr);
    detail::BeginLoading(&Form);
    Form.SetBounds(200, 100, 308, 227); // client 300 x 200
    auto* Tall = new TPanel(&Form);
    auto* Short = new TPanel(&Form);
    for (auto [Panel, Top, Height] : {std::tuple(Short, 150, 10), std::tuple(Tall, 120, 60)}) {
        detail::BeginLoading(Panel);
        Panel->SetBounds(0, Top, 100, Height);
        Panel->SetAlign(alBottom);
        Panel->SetParent(&Form);
        detail::EndLoading(Panel);
    }
    detail::EndLoading(&Form);
    EXPECT_EQ(Bounds(Tall), Rect(0, 140, 300, 60));
    EXPECT_EQ(Bounds(Short), Rect(0, 130, 300, 10));
}

} // namespace
