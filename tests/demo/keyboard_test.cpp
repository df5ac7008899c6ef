#include "demo_fixture.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>
#include <ostream>

using namespace rizeriveva;
using namespace demo;

namespace {

// Keys the program gives its speed buttons, which never take the focus themselves.
using Keyboard = DemoTest;

QStringList KeyBindings(TSpeedButton* Button) {
    QAccessibleInterface* Interface =
        QAccessible::queryAccessibleInterface(detail::WidgetOf(Button));
    return Interface->actionInterface()->keyBindingsForAction(
        QAccessibleActionInterface::pressAction());
}

struct KindKey {
    TSpeedButton* TDemoMain::*Button;
    Qt::Key Letter;
    const char* Caption;
};

const KindKey kKindKeys[] = {
    {&TDemoMain::NewChildABtn, Qt::Key_A, "Child A"},
    {&TDemoMain::NewChildBBtn, Qt::Key_B, "Child B"},
    {&TDemoMain::NewChildCBtn, Qt::Key_C, "Child C"},
    {&TDemoMain::NewChildDBtn, Qt::Key_D, "Child D"},
};

// Ctrl+Shift and the kind's letter open a child of that kind, from the tool panel and from the
// text of the child opened before; the text stays as it is, and the captions have no ampersand.
TEST_F(Keyboard, CtrlShiftAndTheKindsLetterOpenAChildOfThatKind) {
    TDemoChild* Before = nullptr;
    for (const KindKey& K : kKindKeys) {
        SCOPED_TRACE(K.Caption);
        TSpeedButton* Button = DemoMain->*K.Button;
        const QString Letter = QKeySequence(K.Letter).toString();
        EXPECT_EQ(KeyBindings(Button), QStringList{"Ctrl+Shift+" + Letter});
        EXPECT_EQ(Button->Caption(), "New Child " + Letter.toStdString());
        const std::vector<String> Text =
            Before ? Before->Memo1->Lines()->Lines() : std::vector<String>();
        const int Count = DemoMain->MDIChildCount();

        PressKey(K.Letter, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(DemoMain->MDIChildCount(), Count + 1);
        auto* Child = static_cast<TDemoChild*>(DemoMain->MDIChildren(Count));
        EXPECT_EQ(Child->Caption(), K.Caption);
        EXPECT_TRUE(WaitFor([&] { return Child->Active(); }));
        EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Child}));
        EXPECT_FALSE(Button->Down());
        if (Before) {
            EXPECT_EQ(Before->Memo1->Lines()->Lines(), Text);
        }
        Before = Child;
    }
}

struct FocusCase {
    const char* Name;
    // Puts the focus there, with children A, B and C open.
    std::function<void(TDemoChild* C)> Focus;
    // What the focused control shows.
    std::function<std::string(TDemoChild* C)> Shown;
    bool InAChild = false; // Focus needs an open child
};

void PrintTo(const FocusCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class KeysFromAnywhere : public DemoTest, public ::testing::WithParamInterface<FocusCase> {};

// The buttons' keys reach them wherever the focus is in the main window (the keys are none that
// a text field takes for itself), and the control that has the focus takes nothing of them.
TEST_P(KeysFromAnywhere, ReachTheirButtonsAndChangeNothingWhereTheFocusIs) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);
    TDemoChild* C = Children[2];
    struct Press {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        std::function<bool()> Done;
    };
    const Press Presses[] = {
        {Qt::Key_1, Qt::AltModifier,
         [&] {
             return Children[0]->Active();
         }},
        {Qt::Key_2, Qt::AltModifier,
         [&] {
             return Children[1]->Active();
         }},
        {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier,
         [] {
             return DemoMain->MDIChildCount() == 4;
         }},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier,
         [] {
             return DemoMain->MDIChildCount() == 5;
         }},
    };
    for (const Press& P : Presses) {
        SCOPED_TRACE(QKeySequence(P.Modifiers | P.Key).toString().toStdString());
        GetParam().Focus(C);
        ASSERT_TRUE(WaitFor([] { return QApplication::focusWidget() != nullptr; }));
        QWidget* Focus = QApplication::focusWidget();
        const std::string Before = GetParam().Shown(C);
        QTest::keyClick(Focus, P.Key, P.Modifiers);
        EXPECT_TRUE(WaitFor(P.Done));
        EXPECT_EQ(GetParam().Shown(C), Before);
    }
    EXPECT_EQ(DemoMain->HZTaskBar1->ButtonCount(), 5);
}

std::string MemoText(TDemoChild* Child) {
    std::string Text;
    for (const String& Line : Child->Memo1->Lines()->Lines())
        Text += Line + "\n";
    return Text;
}

std::string OptionsShown(TDemoChild*) {
    return WidthField()->text().toStdString() +
           (DemoMain->FlatButtonsChk->Checked() ? " flat" : "") +
           (DemoMain->HotGlyphsChk->Checked() ? " hot" : "");
}

const FocusCase kFocusCases[] = {
    {"InAChildsText", [](TDemoChild* C) { ClickInto(C); }, MemoText, true},
    {"InTheWidthField", [](TDemoChild*) { DemoMain->ButtonWidthSpe->SetFocus(); }, OptionsShown},
    {"OnTheFlatButtonsBox", [](TDemoChild*) { DemoMain->FlatButtonsChk->SetFocus(); },
     OptionsShown},
    {"OnTheHotGlyphsBox", [](TDemoChild*) { DemoMain->HotGlyphsChk->SetFocus(); }, OptionsShown},
};

INSTANTIATE_TEST_SUITE_P(Keyboard, KeysFromAnywhere, ::testing::ValuesIn(kFocusCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class SlotKeysFromAnywhere : public KeysFromAnywhere {};

// Alt and a place's number with no button there goes nowhere: the field that has the focus
// types nothing (the width field's text is the bar's width), and no window is activated. Alt
// and a place with a button still brings its window back. From none to nine buttons.
TEST_P(SlotKeysFromAnywhere, AltAndAPlaceWithNoButtonDoesNothing) {
    const FocusCase& Place = GetParam();
    TSpeedButton* const Kinds[] = {DemoMain->NewChildABtn, DemoMain->NewChildBBtn,
                                   DemoMain->NewChildCBtn, DemoMain->NewChildDBtn};
    TDemoChild* Newest = nullptr;
    for (int Buttons = 0; Buttons <= 9; ++Buttons) {
        if (Buttons > 0) {
            Newest = ClickNewChild(Kinds[(Buttons - 1) % 4]);
            ASSERT_NE(Newest, nullptr);
        }
        ASSERT_EQ(Bar()->ButtonCount(), Buttons);
        if (Place.InAChild && !Newest)
            continue;
        for (int Number = 1; Number <= 9; ++Number) {
            SCOPED_TRACE(testing::Message() << Buttons << " buttons, Alt+" << Number);
            Place.Focus(Newest);
            ASSERT_TRUE(WaitFor([] { return QApplication::focusWidget() != nullptr; }));
            QWidget* Focus = QApplication::focusWidget();
            const std::string Before = Place.Shown(Newest);
            const int Width = Bar()->ButtonWidth();
            const std::vector<TCustomForm*> Pressed = PressedWindows();
            QTest::keyClick(Focus, static_cast<Qt::Key>(Qt::Key_0 + Number), Qt::AltModifier);
            ProcessEvents();
            EXPECT_EQ(Place.Shown(Newest), Before);
            EXPECT_EQ(Bar()->ButtonWidth(), Width);
            if (Number <= Buttons) {
                TCustomForm* Window = Bar()->Buttons(Number - 1)->Form();
                EXPECT_TRUE(WaitFor([&] { return Window->Active(); }));
                continue;
            }
            EXPECT_EQ(QApplication::focusWidget(), Focus);
            EXPECT_EQ(PressedWindows(), Pressed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, SlotKeysFromAnywhere, ::testing::ValuesIn(kFocusCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class KeyboardWithChildren : public ThreeChildrenTest {
protected:
    static QWidget* MemoOf(TDemoChild* Child) { return detail::WidgetOf(Child->Memo1); }
    static QWidget* FocusAfter(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        PressKey(Key, Modifiers);
        ProcessEvents();
        return QApplication::focusWidget();
    }
};

// F6 leads from a child to the tool panel's first field and back to the child; Shift+F6 the
// same way, as there are two panes. The active child's button stays pressed throughout.
TEST_F(KeyboardWithChildren, F6GoesBetweenTheToolPanelAndTheActiveChild) {
    TDemoChild* C = Children[2];
    ASSERT_EQ(QApplication::focusWidget(), MemoOf(C));
    for (Qt::KeyboardModifiers Modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(Modifiers == Qt::NoModifier ? "F6" : "Shift+F6");
        EXPECT_EQ(FocusAfter(Qt::Key_F6, Modifiers), WidthField());
        EXPECT_TRUE(WaitFor([] { return DemoMain->Active(); }));
        EXPECT_EQ(FocusAfter(Qt::Key_F6, Modifiers), MemoOf(C));
        EXPECT_TRUE(WaitFor([&] { return C->Active(); }));
        EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({C}));
    }
    // From the last field of the panel too.
    DemoMain->HotGlyphsChk->SetFocus();
    ASSERT_TRUE(WaitFor([] { return DemoMain->Active(); }));
    EXPECT_EQ(FocusAfter(Qt::Key_F6), MemoOf(C));
    EXPECT_EQ(Log, std::vector<TCustomForm*>({C, C, C}));
}

struct ChildKeyStep {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Active; // the child active afterwards, of A, B and C
    int Open;   // how many children are open afterwards
};

// The places of the tool panel, from which the active child's keys work as in the child.
std::vector<FocusCase> ToolPanelPlaces() {
    std::vector<FocusCase> Places;
    for (const FocusCase& Place : kFocusCases)
        if (!Place.InAChild)
            Places.push_back(Place);
    return Places;
}

class ChildKeysFromTheToolPanel : public KeyboardWithChildren,
                                  public ::testing::WithParamInterface<FocusCase> {};

// The active child's keys reach it from every control of the tool panel as they do from the
// child itself (the README's key table), and the control keeps what it shows: Ctrl+F6 and
// Ctrl+Tab go to the child just behind, with Shift the rearmost child comes forward, Ctrl+F4
// closes the active child. The child that becomes active has the focus.
TEST_P(ChildKeysFromTheToolPanel, ReachTheActiveChild) {
    constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The stack, rearmost first: A B C, then C A B, B C A, C A B, A B C; C closes.
    const ChildKeyStep Steps[] = {
        {Qt::Key_F6, Ctrl, 1, 3},      {Qt::Key_Tab, Ctrl, 0, 3},
        {Qt::Key_F6, CtrlShift, 1, 3}, {Qt::Key_Backtab, CtrlShift, 2, 3},
        {Qt::Key_F4, Ctrl, 1, 2},
    };
    for (const ChildKeyStep& Step : Steps) {
        SCOPED_TRACE(QKeySequence(Step.Modifiers | Step.Key).toString().toStdString());
        GetParam().Focus(nullptr);
        ASSERT_TRUE(WaitFor([] { return DemoMain->Active(); }));
        const std::string Shown = GetParam().Shown(nullptr);
        PressKey(Step.Key, Step.Modifiers);
        TDemoChild* Active = Children[Step.Active];
        EXPECT_TRUE(WaitFor([&] {
            return DemoMain->MDIChildCount() == Step.Open && Active->Active() &&
                   QApplication::focusWidget() == MemoOf(Active);
        }));
        EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Active}));
        EXPECT_EQ(GetParam().Shown(nullptr), Shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ChildKeysFromTheToolPanel,
                         ::testing::ValuesIn(ToolPanelPlaces()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Tab goes round the width field and the two boxes, never into a child nor activating one.
TEST_F(KeyboardWithChildren, TabInTheToolPanelNeverEntersAChild) {
    PressKey(Qt::Key_F6);
    ASSERT_EQ(QApplication::focusWidget(), WidthField());
    ASSERT_TRUE(WaitFor([] { return DemoMain->Active(); }));
    Log.clear();
    QWidget* Flat = detail::WidgetOf(DemoMain->FlatButtonsChk);
    QWidget* Hot = detail::WidgetOf(DemoMain->HotGlyphsChk);
    std::vector<QWidget*> Focused;
    for (int K = 0; K < 4; ++K)
        Focused.push_back(FocusAfter(Qt::Key_Tab));
    for (int K = 0; K < 4; ++K)
        Focused.push_back(FocusAfter(Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(Focused, (std::vector<QWidget*>{Flat, Hot, WidthField(), Flat, WidthField(), Hot,
                                              Flat, WidthField()}));
    EXPECT_TRUE(Log.empty()) << "no child was activated";
    EXPECT_TRUE(DemoMain->Active());
    EXPECT_EQ(DemoMain->ActiveMDIChild(), Children[2]);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Children[2]}));
}

// A click on a speed button leaves the focus to what the click does, never on the button.
TEST_F(Keyboard, AClickGivesASpeedButtonNoFocus) {
    DemoMain->HotGlyphsChk->SetFocus();
    ASSERT_TRUE(WaitFor([] { return DemoMain->HotGlyphsChk->Focused(); }));
    MouseClick(DemoMain->NewChildABtn);
    ASSERT_EQ(DemoMain->MDIChildCount(), 1);
    auto* A = static_cast<TDemoChild*>(DemoMain->MDIChildren(0));
    EXPECT_TRUE(WaitFor([&] { return A->Memo1->Focused(); }));
    DemoMain->HotGlyphsChk->SetFocus();
    ASSERT_TRUE(WaitFor([] { return DemoMain->HotGlyphsChk->Focused(); }));
    MouseClick(ButtonOf(A));
    EXPECT_TRUE(WaitFor([&] { return A->Memo1->Focused(); }));
    for (TSpeedButton* Button : {DemoMain->NewChildABtn, static_cast<TSpeedButton*>(ButtonOf(A))})
        EXPECT_EQ(detail::WidgetOf(Button)->focusPolicy(), Qt::NoFocus);
}

// With no child open there is no other pane: F6 stays in the tool panel.
TEST_F(Keyboard, F6WithNoChildStaysInTheToolPanel) {
    DemoMain->HotGlyphsChk->SetFocus();
    ASSERT_TRUE(WaitFor([] { return DemoMain->HotGlyphsChk->Focused(); }));
    PressKey(Qt::Key_F6);
    PressKey(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(DemoMain->HotGlyphsChk->Focused());
}

// Three Ctrl+F6 visit the three children by the stacking order, Ctrl+Shift+F6 the other way,
// each pressing its button through the child's activation.
TEST_F(KeyboardWithChildren, CtrlF6VisitsTheChildrenByTheStackingOrder) {
    Log.clear();
    for (int K = 0; K < 3; ++K)
        PressKey(Qt::Key_F6, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_EQ(Log, std::vector<TCustomForm*>({Children[1], Children[0], Children[2]}));
    Log.clear();
    for (int K = 0; K < 3; ++K)
        PressKey(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    ProcessEvents();
    EXPECT_EQ(Log, std::vector<TCustomForm*>({Children[0], Children[1], Children[2]}));
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>({Children[2]}));
}

} // namespace
