#include "demo_fixture.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleValueInterface>

#include <algorithm>
#include <string>

namespace {

QAccessibleInterface* Accessible(QWidget* Widget) {
    return QAccessible::queryAccessibleInterface(Widget);
}
QAccessibleInterface* Accessible(const TControl* Control) {
    return Accessible(Control->Widget());
}
std::string NameOf(QAccessibleInterface* Interface) {
    return Interface ? Interface->text(QAccessible::Name).toStdString() : "<none>";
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
    for (const auto& [Other, Kind] : Interface->relations(Relation))
        if (Kind == Relation)
            Found.push_back(Other);
    return Found;
}

// What a screen reader hears of one control.
struct Announced {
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
    ASSERT_NE(Interface, nullptr);
    ASSERT_TRUE(Interface->isValid());
    EXPECT_EQ(Interface->role(), Expected.Role);
    EXPECT_EQ(NameOf(Interface), Expected.Name);
    EXPECT_EQ(Interface->state().checkable, Expected.Checkable);
    EXPECT_EQ(Interface->state().checked, Expected.Checked);
    QAccessibleActionInterface* Actions = Interface->actionInterface();
    EXPECT_EQ(Actions && Actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
              Expected.Pressable);
    EXPECT_EQ(NameOf(Interface->parent()), Expected.Parent);
    // The parent lists it among its children.
    if (QAccessibleInterface* Parent = Interface->parent())
        EXPECT_GE(Parent->indexOfChild(Interface), 0);
}

using Accessibility = DemoTest;

TEST_F(Accessibility, EveryControlOfTheMainFormIsAnnouncedAndTheBarFollowsAClick) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);

    const QAccessible::Role PushButton = QAccessible::PushButton;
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
        {"HZTaskBar1", QAccessible::Grouping, "Task bar", false, false, false, "RIZErivEva Demo"},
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
    auto ExpectTaskButtons = [&](int DownIndex) {
        const char* Captions[] = {"Child A", "Child B", "Child C"};
        for (int K = 0; K < 3; ++K)
            ExpectAnnounced(
                Accessible(Bar()->Buttons(K)),
                {Captions[K], PushButton, Captions[K], true, K == DownIndex, true, "Task bar"});
        QAccessibleInterface* BarInterface = Accessible(Bar());
        EXPECT_EQ(ChildNames(BarInterface),
                  (std::vector<std::string>{"Child A", "Child B", "Child C"}));
        for (int K = 0; K < 3; ++K)
            EXPECT_EQ(BarInterface->child(K), Accessible(Bar()->Buttons(K)));
    };

    ExpectFixedControls();
    EXPECT_EQ(NameOf(Accessible(DemoMain->NewChildABtn)->parent()), ToolPanel);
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
    EXPECT_EQ(Related(Field, QAccessible::Label), std::vector<QAccessibleInterface*>{Label});
    EXPECT_EQ(Related(Label, QAccessible::Labelled), std::vector<QAccessibleInterface*>{Field});
    EXPECT_TRUE(Related(Accessible(DemoMain->NewChildABtn), QAccessible::Label).empty());

    MouseClick(Bar()->Buttons(0));
    ASSERT_TRUE(WaitFor([&] { return DemoMain->ActiveMDIChild() == Children[0]; }));
    ExpectFixedControls();
    ExpectTaskButtons(0);
}

TEST_F(Accessibility, ThePressActionDoesWhatAClickDoes) {
    const std::vector<TDemoChild*> Children = OpenChildrenABC();
    ASSERT_EQ(Children.size(), 3u);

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
    EXPECT_EQ(Children[1]->WindowState(), wsNormal);
    EXPECT_EQ(PressedWindows(), std::vector<TCustomForm*>{Children[1]});

    // A New Child button opens a child, and the bar announces a fourth button.
    Accessible(DemoMain->NewChildDBtn)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(Bar()->ButtonCount(), 4);
    EXPECT_EQ(ChildNames(Accessible(Bar())).back(), "Child D");
    EXPECT_FALSE(DemoMain->NewChildDBtn->Down());
}

} // namespace
