#include "mdi_forms.h"
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QShortcut>
#include <QTest>

#include <functional>
#include <ostream>

using namespace rizeriveva;

namespace {

class MDIKeys : public MDIMainFormTest {
protected:
    void SetUp() override {
        MDIMainFormTest::SetUp();
        // A second own control of the main form, after the first in the tab order.
        SecondEditor = new QLineEdit(detail::WidgetOf(Main->ToolPanel));
        SecondEditor->setGeometry(420, 10, 100, 22);
        SecondEditor->show();
    }

    TTestChild* NewChild(const String& Caption) {
        return TTestChild::CreateChild(Application, Caption, &Log);
    }

    // A child with two text fields; the focus is in the second one.
    TTestChild* NewChildWithFields(const String& Caption) {
        TTestChild* Child = NewChild(Caption);
        for (int K = 0; K < 2; ++K) {
            auto* Field = new QLineEdit(detail::WidgetOf(Child));
            Field->setGeometry(10, 10 + 30 * K, 100, 22);
            Field->show();
            ChildFields.push_back(Field);
        }
        ChildFields.back()->setFocus();
        EXPECT_TRUE(WaitFor([&] { return ChildFields.back()->hasFocus() && Child->Active(); }));
        return Child;
    }

    // Presses Key where the focus is and handles what follows.
    static void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QWidget* Focus = QApplication::focusWidget();
        ASSERT_NE(Focus, nullptr) << "nothing has the keyboard focus";
        QTest::keyClick(Focus, Key, Modifiers);
        ProcessEvents();
    }

    QLineEdit* SecondEditor = nullptr;
    std::vector<QLineEdit*> ChildFields;
};

struct SwitchCase {
    const char* Name;
    std::function<void(TTestMainForm*)> Switch;
    TActivationLog Visited; // by three switches from A, B and C, made in this order
};

void PrintTo(const SwitchCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SwitchingChildren : public MDIKeys, public ::testing::WithParamInterface<SwitchCase> {
protected:
    // Makes children A, B and C, in this order, and switches three times from C, each time
    // after Before; what the switches visited is left in Log.
    void SwitchThreeTimes(const std::function<void()>& Before) {
        NewChild("A");
        NewChild("B");
        TTestChild* C = NewChild("C");
        ASSERT_TRUE(WaitFor([&] { return C->Active(); }));
        Log.clear();
        for (size_t K = 0; K < 3; ++K) {
            SCOPED_TRACE(testing::Message() << "switch " << K);
            Before();
            GetParam().Switch(Main);
            ASSERT_TRUE(WaitFor([&] { return Log.size() == K + 1; }));
            ASSERT_TRUE(Main->ActiveMDIChild()->Active());
            EXPECT_EQ(Main->ActiveMDIChild()->Caption(), Log.back());
        }
    }
};

// Classic MDI goes by the stacking order: the next key sends the active child to the back, so
// that pressing it again and again visits every child, and the previous key undoes that.
TEST_P(SwitchingChildren, ThreeSwitchesVisitEveryChildByTheStackingOrder) {
    SwitchThreeTimes([] {});
    EXPECT_EQ(Log, GetParam().Visited);
}

// Classic MDI hands these keys to the active child whatever control of the main window has the
// focus: from the main form's own controls they switch as from the child, into the child.
TEST_P(SwitchingChildren, FromTheOwnControlsTheySwitchAsFromTheActiveChild) {
    SwitchThreeTimes([this] {
        SecondEditor->setFocus();
        ASSERT_TRUE(WaitFor([&] { return Main->Active(); }));
    });
    EXPECT_EQ(Log, GetParam().Visited);
    EXPECT_TRUE(SecondEditor->text().isEmpty()) << "the editor typed nothing";
}

void PressWithFocus(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
}

const SwitchCase kSwitchCases[] = {
    {"CtrlF6", [](auto*) { PressWithFocus(Qt::Key_F6, Qt::ControlModifier); }, {"B", "A", "C"}},
    {"CtrlTab", [](auto*) { PressWithFocus(Qt::Key_Tab, Qt::ControlModifier); }, {"B", "A", "C"}},
    {"FormNext", [](TTestMainForm* Main) { Main->Next(); }, {"B", "A", "C"}},
    {"CtrlShiftF6",
     [](auto*) { PressWithFocus(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); },
     {"A", "B", "C"}},
    {"CtrlShiftTab",
     [](auto*) { PressWithFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); },
     {"A", "B", "C"}},
    {"FormPrevious", [](TTestMainForm* Main) { Main->Previous(); }, {"A", "B", "C"}},
};

INSTANTIATE_TEST_SUITE_P(MDIKeys, SwitchingChildren, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A child brought forward by other means takes its place in the stack: the next key goes to
// the child that is now behind it, not to the next one made.
TEST_F(MDIKeys, CtrlF6GoesToTheChildBehindEvenAfterAnotherWayOfActivating) {
    TTestChild* A = NewChild("A");
    NewChild("B");
    NewChild("C");
    A->Show();
    ASSERT_TRUE(WaitFor([&] { return A->Active(); }));
    Log.clear();
    for (int K = 0; K < 3; ++K)
        Press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(Log, TActivationLog({"C", "B", "A"}));
}

// F6 and Shift+F6 go between the main form's own controls and the active child, and back to
// the control that had the focus in the child.
TEST_F(MDIKeys, F6GoesBetweenTheOwnControlsAndTheActiveChild) {
    TTestChild* Child = NewChildWithFields("A");
    for (Qt::KeyboardModifiers Modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(Modifiers == Qt::NoModifier ? "F6" : "Shift+F6");
        Press(Qt::Key_F6, Modifiers);
        EXPECT_TRUE(Main->Editor->hasFocus()) << "the first own control in the tab order";
        EXPECT_TRUE(WaitFor([&] { return Main->Active(); }));
        Press(Qt::Key_F6, Modifiers);
        EXPECT_TRUE(ChildFields.back()->hasFocus()) << "the control focused in the child last";
        EXPECT_TRUE(WaitFor([&] { return Child->Active(); }));
    }
    // From the second own control, too.
    SecondEditor->setFocus();
    ASSERT_TRUE(WaitFor([&] { return Main->Active(); }));
    Press(Qt::Key_F6);
    EXPECT_TRUE(ChildFields.back()->hasFocus());
}

TEST_F(MDIKeys, F6WithNoChildLeavesTheFocusWhereItIs) {
    SecondEditor->setFocus();
    ASSERT_TRUE(WaitFor([&] { return SecondEditor->hasFocus(); }));
    Press(Qt::Key_F6);
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(SecondEditor->hasFocus());
    EXPECT_TRUE(Main->Active());
}

// With no child the child's keys are none of the MDI keys: they reach the program's own
// shortcuts as any other key does.
TEST_F(MDIKeys, WithNoChildTheChildsKeysReachTheProgramsShortcuts) {
    QStringList Heard;
    const QKeySequence Keys[] = {QKeySequence(Qt::CTRL | Qt::Key_F4),
                                 QKeySequence(Qt::CTRL | Qt::Key_F6),
                                 QKeySequence(Qt::CTRL | Qt::Key_Tab)};
    for (const QKeySequence& Key : Keys) {
        auto* Shortcut = new QShortcut(Key, detail::WidgetOf(Main));
        QObject::connect(Shortcut, &QShortcut::activated,
                         [&Heard, Key] { Heard << Key.toString(); });
    }
    SecondEditor->setFocus();
    ASSERT_TRUE(WaitFor([&] { return SecondEditor->hasFocus(); }));
    for (const QKeySequence& Key : Keys)
        Press(Key[0].key(), Key[0].keyboardModifiers());
    EXPECT_EQ(Heard, (QStringList{"Ctrl+F4", "Ctrl+F6", "Ctrl+Tab"}));
}

// Qt's focus chain goes on from the main form's last control into the client area, where it
// would activate whichever child comes next in it.
TEST_F(MDIKeys, TabGoesRoundTheOwnControlsOnlyAndActivatesNoChild) {
    NewChildWithFields("A");
    TTestChild* B = NewChild("B");
    ASSERT_TRUE(WaitFor([&] { return B->Active(); }));
    Main->Editor->setFocus();
    ASSERT_TRUE(WaitFor([&] { return Main->Active(); }));
    Log.clear();
    std::vector<QWidget*> Focused;
    for (Qt::Key Key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        Press(Key, Key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        Focused.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(Focused, (std::vector<QWidget*>{SecondEditor, Main->Editor, SecondEditor,
                                              Main->Editor, SecondEditor}));
    EXPECT_TRUE(Log.empty()) << "no child was activated";
    EXPECT_TRUE(Main->Active());
    EXPECT_EQ(Main->ActiveMDIChild(), B);
}

} // namespace
