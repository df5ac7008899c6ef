/*
 * Checks what a screen reader gets from the running demo, going through Qt's accessibility
 * interfaces. One group of helpers turns a control into its interface and compares it with an
 * expected row, at rest and after a click has moved the pressed state to another button. The other
 * way in is a log that hooks the announcement observer and notes what an object tells of itself
 * during the event, since its widget may be gone when the test looks. Events from before the log
 * is made are not in it, so each test places it with care.
 */
#include "demo_fixture.h"

#include <rizeriveva/controls/detail/ControlAccessible.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/detail/FormAccess.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>

#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Qt owns the interface and keeps it in a cache, so callers must not delete it. While the widget
// lives, asking again gives the same pointer, which lets the tests compare interfaces by address.
QAccessibleInterface* Accessible(QWidget* Widget) {
    return QAccessible::queryAccessibleInterface(Widget);
}
QAccessibleInterface* Accessible(const TControl* Control) {
    return Accessible(detail::WidgetOf(Control));
}
std::vector<std::string> ChildNames(QAccessibleInterface* Interface) {
    std::vector<std::string> Names;
    for (int I = 0; I < Interface->childCount(); ++I)
        Names.push_back(NameOf(Interface->child(I)));
    return Names;
}
std::vector<QAccessibleInterface*> Related(QAccessibleInterface* Interface,
                                           QAccessible::Relation Relation) {
    std::vector<QAccessibleInterface*> Found;
    // Each pair carries its own kind, which is checked again so that an interface that returns
    // more than it was asked for adds nothing here.
    for (const auto& [Other, Kind] : Interface->relations(Relation))
        if (Kind == Relation)
            Found.push_back(Other);
    return Found;
}

// What a screen reader hears of one control.
struct Announced {
    // Labels the trace of a failure. The rows for the form's fixed controls also use it as the
    // component name to look up.
    const char* Control;
    QAccessible::Role Role;
    std::string Name;
    bool Checkable;
    bool Checked;
    bool Pressable;
    std::string Parent;
};

void ExpectAnnounced(QAccessibleInterface* Interface, const Announced& Expected) {
    SCOPED_TRACE(Expected.Control);
    // A failed ASSERT leaves this function only; the calling test goes on to its next row.
    ASSERT_NE(Interface, nullptr);
    ASSERT_TRUE(Interface->isValid());
    EXPECT_EQ(Interface->role(), Expected.Role);
    EXPECT_EQ(NameOf(Interface), Expected.Name);
    EXPECT_EQ(Interface->state().checkable, Expected.Checkable);
    EXPECT_EQ(Interface->state().checked, Expected.Checked);
    QAccessibleActionInterface* Actions = Interface->actionInterface();
    // An interface without actions counts as not pressable, so the null check is part of the
    // answer.
    EXPECT_EQ(Actions && Actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
              Expected.Pressable);
    EXPECT_EQ(NameOf(Interface->parent()), Expected.Parent);
    // The parent lists it among its children.
    if (QAccessibleInterface* Parent = Interface->parent()) {
        EXPECT_GE(Parent->indexOfChild(Interface), 0);
    }
}

using Accessibility = DemoTest;

TEST_F(Accessibility, EveryControlOfTheMainFormIsAnnouncedAndTheBarFollowsAClick) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);

    const QAccessible::Role PushButton = QAccessible::PushButton;
    // The check boxes are checkable but not pressable, as they do not offer the press action. The
    // buttons are the reverse.
    const Announced Fixed[] = {
        {"NewChildABtn", PushButton, "New Child A", false, false, true, ""},
        {"NewChildBBtn", PushButton, "New Child B", false, false, true, ""},
        {"NewChildCBtn", PushButton, "New Child C", false, false, true, ""},
        {"NewChildDBtn", PushButton, "New Child D", false, false, true, ""},
        {"Label1", QAccessible::StaticText, "Task Button Width:", false, false, false, ""},
        {"FlatButtonsChk", QAccessible::CheckBox, "Flat Buttons", true, true, false, ""},
        {"HotGlyphsChk", QAccessible::CheckBox, "Hot Glyphs", true, true, false, ""},
        {"Panel1", QAccessible::Pane, "", false, false, false, "RIZErivEva Demo"},
        {"StatusBar1", QAccessible::StatusBar, "", false, false, false, "RIZErivEva Demo"},
        {"HZTaskBar1", QAccessible::ToolBar, "Windows", false, false, false, "RIZErivEva Demo"},
    };
    auto ExpectFixedControls = [&] {
        for (const Announced& Row : Fixed) {
            const auto* Control = dynamic_cast<TControl*>(DemoMain->FindComponent(Row.Control));
            ASSERT_NE(Control, nullptr) << Row.Control;
            ExpectAnnounced(Accessible(Control), Row);
        }
    };
    // The panel is unnamed; its children name it as their parent.
    const char* ToolPanel = "";
    // One of the task buttons is always down: a screen reader reads them as a choice.
    auto ExpectTaskButtons = [&](int DownIndex) {
        const char* Captions[] = {"Child A", "Child B", "Child C"};
        for (int K = 0; K < 3; ++K)
            ExpectAnnounced(Accessible(Bar()->Buttons(K)),
                            {Captions[K], QAccessible::RadioButton, Captions[K], true,
                             K == DownIndex, true, "Windows"});
        QAccessibleInterface* BarInterface = Accessible(Bar());
        EXPECT_EQ(ChildNames(BarInterface),
                  (std::vector<std::string>{"Child A", "Child B", "Child C"}));
        // Going down from the bar and asking for the button directly must reach the same
        // interface, in slot order.
        for (int K = 0; K < 3; ++K)
            EXPECT_EQ(BarInterface->child(K), Accessible(Bar()->Buttons(K)));
    };

    ExpectFixedControls();
    EXPECT_EQ(NameOf(Accessible(DemoMain->NewChildABtn)->parent()), ToolPanel);
    // Child C was opened last, so its button, at index 2, is the one that is down.
    ExpectTaskButtons(2);

    // The width field takes its name from the label that names it, and the two are related
    // both ways.
    QAccessibleInterface* Field = Accessible(WidthField());
    QAccessibleInterface* Label = Accessible(DemoMain->Label1);
    ExpectAnnounced(Field, {"width field", QAccessible::SpinBox, "Task Button Width:", false, false,
                            false, ""});
    EXPECT_EQ(Field->text(QAccessible::Value).toStdString(), "200");
    ASSERT_NE(Field->valueInterface(), nullptr);
    EXPECT_EQ(Field->valueInterface()->currentValue().toInt(), 200);
    EXPECT_EQ(Field->valueInterface()->minimumValue().toInt(), 50);
    EXPECT_EQ(Field->valueInterface()->maximumValue().toInt(), 300);
    // Its text is the editor's, which Qt tells the caret's moves in; the word at the caret at the
    // end of the text is found (Qt alone searches for it without end).
    QAccessibleTextInterface* FieldText = Field->textInterface();
    ASSERT_NE(FieldText, nullptr);
    EXPECT_EQ(FieldText->text(0, FieldText->characterCount()).toStdString(), "200");
    int Start = -1;
    int End = -1;
    // Offset 3 is one past the last digit of "200", where the caret stands after typing. The word
    // found there must still be the whole text, from 0 to 3.
    EXPECT_EQ(FieldText->textAtOffset(3, QAccessible::WordBoundary, &Start, &End).toStdString(),
              "200");
    EXPECT_EQ(std::make_pair(Start, End), std::make_pair(0, 3));
    EXPECT_EQ(
        FieldText->textAtOffset(-1, QAccessible::SentenceBoundary, &Start, &End).toStdString(),
        "200");
    // Each digit is found where it shows.
    const QRect FieldOnScreen(WidthField()->mapToGlobal(QPoint(0, 0)), WidthField()->size());
    for (int Offset = 0; Offset < 3; ++Offset) {
        // The rectangle is in screen coordinates, which is why the field's own was mapped to the
        // screen before comparing.
        const QRect Digit = FieldText->characterRect(Offset);
        EXPECT_TRUE(FieldOnScreen.contains(Digit)) << Offset;
        // The round trip must agree: the centre of the middle digit's box gives offset 1 again.
        EXPECT_EQ(FieldText->offsetAtPoint(Digit.center()), Offset);
    }
    // A relation names the part that the other object plays. Asked of the field, Label gives the
    // label; asked of the label, Labelled gives the field.
    EXPECT_EQ(Related(Field, QAccessible::Label), std::vector<QAccessibleInterface*>{Label});
    EXPECT_EQ(Related(Label, QAccessible::Labelled), std::vector<QAccessibleInterface*>{Field});
    EXPECT_TRUE(Related(Accessible(DemoMain->NewChildABtn), QAccessible::Label).empty());

    MouseClick(Bar()->Buttons(0));
    // The window's activation arrives through events, so the bar is read only after the child has
    // become active.
    ASSERT_TRUE(WaitFor([&] { return DemoMain->ActiveMDIChild() == Children[0]; }));
    ExpectFixedControls();
    ExpectTaskButtons(0);
}

TEST_F(Accessibility, ThePressActionDoesWhatAClickDoes) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);

    // No mouse event is sent; the action alone must activate the window and move the pressed
    // state.
    Accessible(Bar()->Buttons(1))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(WaitFor([&] { return DemoMain->ActiveMDIChild() == Children[1]; }));
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>{Children[1]});
    EXPECT_TRUE(Accessible(Bar()->Buttons(1))->state().checked);

    // A button that is down stays down, and its window comes back all the same.
    Children[1]->SetWindowState(wsMinimized);
    Accessible(Bar()->Buttons(1))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // Read without waiting, unlike the activation above: the window must be restored by the time
    // doAction returns.
    EXPECT_EQ(Children[1]->WindowState(), wsNormal);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>{Children[1]});

    // A New Child button opens a child, and the bar announces a fourth button.
    Accessible(DemoMain->NewChildDBtn)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(Bar()->ButtonCount(), 4);
    EXPECT_EQ(ChildNames(Accessible(Bar())).back(), "Child D");
    // A New Child button springs back after its press, whereas a task button stays down.
    EXPECT_FALSE(DemoMain->NewChildDBtn->Down());
}

// What the layer announced while it lives.
class AnnouncementLog {
public:
    struct Entry {
        // Serves for comparing addresses only, as the object may have been destroyed by the time a
        // test reads the entry.
        QObject* Object;
        QAccessible::Event Type;
        // Tells which states flipped, not their new values, and stays empty for events other than
        // StateChanged.
        QAccessible::State Changed;
        QAccessible::State Now; // read while it was announced
        bool Valid;
        std::string Parent;
        // Stays -1 when the interface is invalid or has no parent.
        int IndexInParent;
    };

    AnnouncementLog() {
        // The observer holds this log's address, so the destructor must unhook it. A copy would
        // not be filled, and its end would unhook the original.
        detail::SetAnnouncementObserver([this](QAccessibleEvent& Event) { Record(&Event); });
    }
    ~AnnouncementLog() { detail::SetAnnouncementObserver(nullptr); }

    // Control must still exist, because its widget is looked up now. For a button that has gone,
    // search Entries with a pointer taken earlier.
    std::vector<Entry> Of(const TControl* Control, QAccessible::Event Type) const {
        std::vector<Entry> Found;
        for (const Entry& E : Entries)
            if (E.Object == detail::WidgetOf(Control) && E.Type == Type)
                Found.push_back(E);
        return Found;
    }
    // The checked or pressed states that Control was announced to take, in order.
    std::vector<bool> Checked(const TControl* Control) const { return Taken(Control, true); }
    std::vector<bool> Pressed(const TControl* Control) const { return Taken(Control, false); }

    std::vector<Entry> Entries;

private:
    void Record(QAccessibleEvent* Event) {
        QAccessibleInterface* Interface = Event->accessibleInterface();
        // Everything is read during the event, and validity first: an object on its way out may
        // have no usable interface, and then its parent and state are not asked for.
        Entry E{Event->object(), Event->type(), {}, {}, Interface && Interface->isValid(), "", -1};
        if (Event->type() == QAccessible::StateChanged)
            E.Changed = static_cast<QAccessibleStateChangeEvent*>(Event)->changedStates();
        if (E.Valid && Interface->parent()) {
            E.Parent = NameOf(Interface->parent());
            E.IndexInParent = Interface->parent()->indexOfChild(Interface);
        }
        if (E.Valid)
            E.Now = Interface->state();
        Entries.push_back(E);
    }
    std::vector<bool> Taken(const TControl* Control, bool CheckedState) const {
        std::vector<bool> States;
        // Changed says that the state flipped and Now says which way. A press has pressed set in
        // both and adds true; the release has it set in Changed alone and adds false.
        for (const Entry& E : Of(Control, QAccessible::StateChanged))
            if (CheckedState ? bool(E.Changed.checked) : bool(E.Changed.pressed))
                States.push_back(CheckedState ? bool(E.Now.checked) : bool(E.Now.pressed));
        return States;
    }
};

TEST_F(Accessibility, AClickAnnouncesThePressAndTheCheckMovingBetweenButtons) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);
    THZTaskButton* A = Bar()->Buttons(0);
    THZTaskButton* C = Bar()->Buttons(2);
    // Made after the children are open, so that the changes from opening them do not count.
    AnnouncementLog Log;

    MousePress(A);
    EXPECT_EQ(Log.Pressed(A), std::vector<bool>{true});
    // Holding the button down is not yet a choice; the check moves on release.
    EXPECT_TRUE(Log.Checked(A).empty());
    MouseRelease(A);
    EXPECT_EQ(Log.Pressed(A), (std::vector<bool>{true, false}));
    EXPECT_EQ(Log.Checked(A), std::vector<bool>{true});
    // C was down since it was opened last, so it is the one to lose the check. B was up and stays
    // up, so it must stay silent.
    EXPECT_EQ(Log.Checked(C), std::vector<bool>{false});
    EXPECT_TRUE(Log.Of(Bar()->Buttons(1), QAccessible::StateChanged).empty());

    // A click on a button that is down changes nothing that is checked.
    MouseClick(A);
    // Still the single entry from the first click.
    EXPECT_EQ(Log.Checked(A), std::vector<bool>{true});
}

TEST_F(Accessibility, CaptionsOfButtonsAndLabelsAnnounceNewNames) {
    AnnouncementLog Log;
    // A single ampersand marks the access key and drops out of the name; a doubled one stands for
    // one real ampersand.
    DemoMain->NewChildABtn->SetCaption("&Another && more");
    EXPECT_EQ(Log.Of(DemoMain->NewChildABtn, QAccessible::NameChanged).size(), 1u);
    EXPECT_EQ(NameOf(Accessible(DemoMain->NewChildABtn)), "Another & more");

    // The field is named by the label, so it is renamed with it.
    DemoMain->Label1->SetCaption("&Width:");
    EXPECT_EQ(Log.Of(DemoMain->Label1, QAccessible::NameChanged).size(), 1u);
    // The width field is a plain widget and not a TControl, so the log's lookup by control cannot
    // serve here.
    EXPECT_EQ(std::count_if(Log.Entries.begin(), Log.Entries.end(),
                            [](const AnnouncementLog::Entry& E) {
                                return E.Object == WidthField() &&
                                       E.Type == QAccessible::NameChanged;
                            }),
              1);
    EXPECT_EQ(NameOf(Accessible(WidthField())), "Width:");
}

TEST_F(Accessibility, ButtonsComingAndGoingAreAnnouncedWhereTheyStandOnTheBar) {
    // Made before the children open, so that it catches the creation of their buttons.
    AnnouncementLog Log;
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);
    for (int K = 0; K < 3; ++K) {
        const auto Created = Log.Of(Bar()->Buttons(K), QAccessible::ObjectCreated);
        ASSERT_EQ(Created.size(), 1u) << K;
        EXPECT_EQ(Created[0].Parent, "Windows");
        // The index was recorded during the announcement, so button K must already have stood in
        // its slot by then.
        EXPECT_EQ(Created[0].IndexInParent, K);
    }

    // Taken before closing, because afterwards slot 1 belongs to Child C.
    QWidget* Gone = detail::WidgetOf(Bar()->Buttons(1));
    detail::WindowOf(Children[1])->close();
    ASSERT_EQ(Bar()->ButtonCount(), 2);
    std::vector<AnnouncementLog::Entry> Destroyed;
    for (const AnnouncementLog::Entry& E : Log.Entries)
        if (E.Object == Gone && E.Type == QAccessible::ObjectDestroyed)
            Destroyed.push_back(E);
    ASSERT_EQ(Destroyed.size(), 1u);
    EXPECT_TRUE(Destroyed[0].Valid) << "announced while it could still tell where it stood";
    EXPECT_EQ(Destroyed[0].Parent, "Windows");
    EXPECT_EQ(ChildNames(Accessible(Bar())), (std::vector<std::string>{"Child A", "Child C"}));

    // The program ends with its buttons on the bar; nothing is announced of half-gone controls.
    ASSERT_TRUE(WaitFor([] { return DemoMain->MDIChildCount() == 2; }));
}

} // namespace
