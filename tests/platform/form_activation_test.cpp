/*
 * Takes MDI children, and one form of its own window, through the ways of becoming active and
 * compares the OnActivate calls with the expected ones. Children made by NewChild note their
 * captions in the fixture's Log, so its order is the order of activation. Creating a child already
 * adds an entry; a test about a later step therefore clears Log once the children are up.
 * EachWayOfActivating runs one body for the rows of kActivationCases. Where a child is closed, the
 * tests watch its widget through a QPointer, because the form pointer is no longer usable then.
 */
#include "mdi_forms.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/detail/FormAccess.h>
#include <rizeriveva/layouts/LayoutLoader.h>
#include <rizeriveva/registry/Registry.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <functional>
#include <ostream>

using namespace rizeriveva;

namespace {

class FormActivation : public MDIMainFormTest {
protected:
    // Children close with caFree, so closing one destroys it and its widget; the tests that wait
    // for a widget to go depend on this.
    TTestChild* NewChild(const String& Caption) {
        TTestChild* Child = TTestChild::CreateChild(Application, Caption, &Log);
        Child->OnClose = [](TObject*, TCloseAction& Action) {
            Action = caFree;
        };
        return Child;
    }
};

TEST_F(FormActivation, FirstShowActivatesANewChildOnceAfterItsConstruction) {
    TTestChild* A = NewChild("A");
    EXPECT_EQ(Log, TActivationLog({"A"}));
    TTestChild* B = NewChild("B");
    // Runs what is still queued before the second look at Log, so that a repeated or late
    // activation would show up as an extra entry.
    ProcessEvents();
    EXPECT_EQ(Log, TActivationLog({"A", "B"}));
    EXPECT_EQ(Main->ActiveMDIChild(), B);
    EXPECT_TRUE(B->Active());
    EXPECT_FALSE(A->Active());
    EXPECT_TRUE(B->Showing());
}

// A new child's frame shows once, already where the child is placed, inside the main form: it
// never shows elsewhere first (which the user would see move) nor as a window of its own.
TEST_F(FormActivation, ANewChildsFrameFirstShowsWhereItIsPlaced) {
    struct ShowWatch : QObject {
        std::vector<QPoint> Shown;
        bool OwnWindow = false;
        // Installed on the application, this sees the events of every widget; the cast keeps only
        // MDI frames, and returning false lets each event go on to its receiver.
        bool eventFilter(QObject* Watched, QEvent* Event) override {
            if (Event->type() == QEvent::Show && qobject_cast<QMdiSubWindow*>(Watched)) {
                auto* Frame = static_cast<QWidget*>(Watched);
                Shown.push_back(Frame->pos());
                // Stays true once set: a frame that was a top-level window, or had a native
                // handle, at any of its shows fails the test even if it was embedded later.
                OwnWindow = OwnWindow || Frame->isWindow() || Frame->internalWinId();
            }
            return false;
        }
    } Watch;
    qApp->installEventFilter(&Watch);
    NewChild("A");
    TTestChild* B = NewChild("B");
    ProcessEvents();
    qApp->removeEventFilter(&Watch);
    // One show for each of the two children; a frame that was hidden and shown again would add a
    // third.
    ASSERT_EQ(Watch.Shown.size(), 2u);
    EXPECT_EQ(Watch.Shown.back(), detail::WindowOf(B)->pos());
    EXPECT_EQ(Watch.Shown.back(), QPoint(B->Left(), B->Top()));
    EXPECT_FALSE(Watch.OwnWindow);
}

// Read from a layout, and shows itself in its constructor's body, as a window that the windowing
// system activates before its construction is complete.
class TEagerChild : public TForm {
public:
    static TEagerChild* CreateChild(TComponent* AOwner, std::vector<bool>* BodyDoneAtActivation) {
        auto* Child = new TEagerChild(AOwner, BodyDoneAtActivation);
        Child->AfterConstruction();
        return Child;
    }

private:
    TEagerChild(TComponent* AOwner, std::vector<bool>* BodyDoneAtActivation)
        : TForm(AOwner,
                TLayoutLoader(TLayoutSource{"TEAGERCHILD", "object EagerChild: TForm\nend\n"})) {
        SetFormStyle(fsMDIChild);
        // The handler is in place before Show and FBodyDone is set after it, so an activation
        // raised from within Show would record false, and one raised after the constructor's body
        // records true.
        OnActivate = [this, BodyDoneAtActivation](TObject*) {
            BodyDoneAtActivation->push_back(FBodyDone);
        };
        Show();
        FBodyDone = true;
    }
    bool FBodyDone = false;
};

TEST_F(FormActivation, AnActivationDuringConstructionIsRaisedOnceAfterIt) {
    std::vector<bool> BodyDoneAtActivation;
    TEagerChild* Child = TEagerChild::CreateChild(Application, &BodyDoneAtActivation);
    ProcessEvents();
    // A single true means raised once and after the body; {false} would mean too early, {false,
    // true} twice.
    EXPECT_EQ(BodyDoneAtActivation, std::vector<bool>({true}));
    EXPECT_TRUE(Child->Active());
}

// The MDI keys belong to the active child wherever the focus is in the main window, as classic
// MDI hands them over: from a control of the main form, Ctrl+F4 closes the active child and the
// one active before it takes over.
TEST_F(FormActivation, CtrlF4FromAControlOfTheMainFormClosesTheActiveChild) {
    TTestChild* A = NewChild("A");
    TTestChild* B = NewChild("B");
    const QPointer<QWidget> Surface = detail::WidgetOf(B);
    // The click takes the focus to the main form, while B stays the active MDI child that Ctrl+F4
    // has to find.
    QTest::mouseClick(Main->Editor, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return Main->Active(); }));
    Log.clear();
    QTest::keyClick(Main->Editor, Qt::Key_F4, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return Surface.isNull(); }));
    EXPECT_EQ(Main->MDIChildCount(), 1);
    EXPECT_EQ(Main->ActiveMDIChild(), A);
    EXPECT_TRUE(WaitFor([&] { return A->Active(); }));
    EXPECT_EQ(Log, TActivationLog({"A"}));
}

struct ActivationCase {
    const char* Name;
    // Acts on children A, B and C, created in this order; C is active.
    std::function<void(TTestChild* A, TTestChild* B, TTestChild* C)> Act;
    TActivationLog Expected; // the last one is the active child afterwards
};

void PrintTo(const ActivationCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

void ClickInto(TCustomForm* Form) {
    MouseClick(Form, QPoint(20, 20));
}

class EachWayOfActivating : public FormActivation,
                            public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(EachWayOfActivating, RaisesOnActivateOnceForTheChildThatBecomesActive) {
    TTestChild* A = NewChild("A");
    TTestChild* B = NewChild("B");
    TTestChild* C = NewChild("C");
    // Creating three children logs activations too. They must all have arrived before Log is
    // cleared, or a late one would be taken for an effect of Act.
    ASSERT_TRUE(WaitFor([&] { return C->Active(); }));
    ProcessEvents();
    Log.clear();

    GetParam().Act(A, B, C);
    const TActivationLog& Expected = GetParam().Expected;
    // The result is not checked, as the comparison below reports a shortfall. For an empty
    // Expected the wait ends at once, and it is the ProcessEvents after it that gives an unwanted
    // activation the chance to appear.
    WaitFor([&] { return Log.size() >= Expected.size(); });
    ProcessEvents();
    EXPECT_EQ(Log, Expected);
    // With nothing expected, C, active from the start, must still be active; with {"B"} it must be
    // B.
    const String ActiveCaption = Expected.empty() ? "C" : Expected.back();
    ASSERT_NE(Main->ActiveMDIChild(), nullptr);
    EXPECT_EQ(Main->ActiveMDIChild()->Caption(), ActiveCaption);
    EXPECT_TRUE(Main->ActiveMDIChild()->Active());
}

void CloseAndWaitUntilGone(TCustomForm* Form) {
    // Taken before Close, since Form may be destroyed by it and must not be asked for its widget
    // afterwards.
    QPointer<QWidget> Surface = detail::WidgetOf(Form);
    Form->Close();
    ASSERT_TRUE(WaitFor([&] { return Surface.isNull(); }));
}

// The children lie C, B, A from front to rear when a row starts: the next one behind is B, and the
// rearmost is A.
const ActivationCase kActivationCases[] = {
    {"ClickIntoAnInactiveChild", [](auto* A, auto*, auto*) { ClickInto(A); }, {"A"}},
    {"ClickIntoTheActiveChild", [](auto*, auto*, auto* C) { ClickInto(C); }, {}},
    {"CtrlF6GoesToTheChildJustBehind",
     [](auto*, auto*, auto*) { PressKey(Qt::Key_F6, Qt::ControlModifier); },
     {"B"}},
    {"CtrlTabGoesToTheChildJustBehind",
     [](auto*, auto*, auto*) { PressKey(Qt::Key_Tab, Qt::ControlModifier); },
     {"B"}},
    {"CtrlShiftF6BringsTheRearmostChildForward",
     [](auto*, auto*, auto*) { PressKey(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); },
     {"A"}},
    {"CtrlShiftTabBringsTheRearmostChildForward",
     [](auto*, auto*, auto*) {
         // Qt reports Tab with Shift held as Key_Backtab, so this is the key a user's
         // Ctrl+Shift+Tab delivers.
         PressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
     },
     {"A"}},
    {"CtrlF4ClosesTheActiveChildAndActivatesTheOneActiveBeforeIt",
     [](auto*, auto*, auto* C) {
         QPointer<QWidget> Surface = detail::WidgetOf(C);
         PressKey(Qt::Key_F4, Qt::ControlModifier);
         ASSERT_TRUE(WaitFor([&] { return Surface.isNull(); }));
     },
     {"B"}},
    {"ClosingTheActiveChildActivatesTheOneActiveBeforeIt",
     [](auto*, auto*, auto* C) { CloseAndWaitUntilGone(C); },
     {"B"}},
    {"ClosingAnInactiveChildActivatesNothing",
     [](auto* A, auto*, auto*) { CloseAndWaitUntilGone(A); },
     {}},
    {"ShowFromCodeWhileAnotherChildIsActive", [](auto* A, auto*, auto*) { A->Show(); }, {"A"}},
    {"ShowFromCodeOfTheActiveChild", [](auto*, auto*, auto* C) { C->Show(); }, {}},
    {"FocusComingBackFromAControlOfTheMainForm",
     [](auto*, auto*, auto* C) {
         QLineEdit* Editor = static_cast<TTestMainForm*>(Application->MainForm())->Editor;
         QTest::mouseClick(Editor, Qt::LeftButton);
         ASSERT_TRUE(WaitFor([&] { return Application->MainForm()->Active(); }));
         // C has to have lost its activation first; otherwise the click would be one into the
         // active child, which raises nothing.
         EXPECT_FALSE(C->Active());
         ClickInto(C);
     },
     {"C"}},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(FormActivation, EachWayOfActivating, ::testing::ValuesIn(kActivationCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

namespace {

// A window with nothing in it that takes the focus is still the focused form once shown.
TEST(TopLevelActivation, AFormWithNothingFocusableIsActivatedWhenShown) {
    auto* Form = new TForm(Application);
    int Activations = 0;
    Form->OnActivate = [&](TObject*) {
        ++Activations;
    };
    Form->SetBounds(300, 200, 200, 150);
    Form->Show();
    // The form may be active already after Show; asking again must not raise OnActivate a second
    // time.
    ActivateWindow(detail::WidgetOf(Form));
    EXPECT_TRUE(WaitFor([&] { return Form->Active(); }));
    EXPECT_EQ(Activations, 1);
    // The handler refers to the local Activations, so the form goes before that variable does.
    delete Form;
}

} // namespace
