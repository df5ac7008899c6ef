#include "gui_test.h"
#include <rizeriveva/buttons/Buttons.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/ComponentLoading.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>
#include <rizeriveva/stdctrls/Spin.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QApplication>
#include <QRect>
#include <QTest>

#include <type_traits>
#include <vector>

using namespace rizeriveva;

namespace {

// The main window's tool panel, its controls created in the order of its layout, each read
// with its stored tab order.
class TabOrderTest : public GuiTest {
protected:
    void SetUp() override {
        Form = new TForm(Application);
        Form->SetBounds(200, 150, 696, 200);
        Panel = Read(new TPanel(Form), Form, {0, 0, 688, 49}, 0);
        Panel->SetAlign(alTop);
        Read(new TSpeedButton(Form), Panel, {8, 12, 97, 25});
        Read(new TSpeedButton(Form), Panel, {112, 12, 89, 25});
        Read(new TLabel(Form), Panel, {528, 18, 92, 13});
        Width = Read(new TSpinEdit(Form), Panel, {624, 13, 57, 22}, 0);
        Flat = Read(new TCheckBox(Form), Panel, {424, 8, 97, 17}, 1);
        Hot = Read(new TCheckBox(Form), Panel, {424, 24, 97, 17}, 2);
        for (int I = 0; I < Form->ComponentCount(); ++I)
            detail::EndLoading(Form->Components(I));
        Form->Show();
        ASSERT_TRUE(ActivateWindow(detail::WidgetOf(Form)));
    }

    template <class T> T* Read(T* Control, TWinControl* Parent, QRect Bounds, int TabOrder = -1) {
        detail::BeginLoading(Control);
        Control->SetBounds(Bounds.x(), Bounds.y(), Bounds.width(), Bounds.height());
        Control->SetParent(Parent);
        if constexpr (std::is_base_of_v<TWinControl, T>)
            if (TabOrder >= 0)
                Control->SetTabOrder(TabOrder);
        return Control;
    }

    // The controls that have the focus as Key is pressed again and again.
    std::vector<TWinControl*> FocusAfter(Qt::Key Key, Qt::KeyboardModifiers Modifiers,
                                         int Presses) {
        std::vector<TWinControl*> Focused;
        for (int I = 0; I < Presses; ++I) {
            QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
            for (TWinControl* Control : std::vector<TWinControl*>{Width, Flat, Hot})
                if (Control->Focused())
                    Focused.push_back(Control);
        }
        return Focused;
    }

    TForm* Form = nullptr;
    TPanel* Panel = nullptr;
    TSpinEdit* Width = nullptr;
    TCheckBox* Flat = nullptr;
    TCheckBox* Hot = nullptr;
};

using Controls = std::vector<TWinControl*>;

TEST_F(TabOrderTest, TabGoesFromTheWidthFieldToFlatButtonsToHotGlyphs) {
    EXPECT_EQ((std::vector<TControl*>{Panel->Controls(3), Panel->Controls(4), Panel->Controls(5)}),
              (std::vector<TControl*>{Width, Flat, Hot}));
    Width->SetFocus();
    ASSERT_TRUE(Width->Focused());
    EXPECT_EQ(FocusAfter(Qt::Key_Tab, Qt::NoModifier, 2), (Controls{Flat, Hot}));
    EXPECT_EQ(FocusAfter(Qt::Key_Backtab, Qt::ShiftModifier, 2), (Controls{Flat, Width}));
}

TEST_F(TabOrderTest, ChangingATabOrderMovesTheControlInTheChain) {
    Hot->SetTabOrder(0);
    EXPECT_EQ(Width->TabOrder(), 1);
    EXPECT_EQ(Flat->TabOrder(), 2);
    Hot->SetFocus();
    ASSERT_TRUE(Hot->Focused());
    EXPECT_EQ(FocusAfter(Qt::Key_Tab, Qt::NoModifier, 2), (Controls{Width, Flat}));
}

} // namespace
