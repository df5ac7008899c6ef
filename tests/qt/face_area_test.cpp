#include "face_fixture.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using FaceAreaTest = FaceTest;

// The titles of the buttons' windows, from the left, as count() and windowAt() tell them.
QStringList ButtonTitles(const rizeriveva::qt::TaskBar& Bar) {
    QStringList Titles;
    for (int K = 0; K < Bar.count(); ++K)
        Titles << Bar.windowAt(K)->windowTitle();
    return Titles;
}

// Every step is judged at once, with no event handled in between, unless it settles itself.
TEST_F(FaceAreaTest, TheButtonsFollowTheAreasSubwindowList) {
    Bar->attachMdiArea(Area);
    QMdiSubWindow* Kept = nullptr;  // closed without being destroyed
    QMdiSubWindow* Taken = nullptr; // taken out of the area and put back
    auto Add = [this](const char* Title) {
        QMdiSubWindow* Sub = Area->addSubWindow(new QWidget);
        Sub->setWindowTitle(Title);
        return Sub;
    };
    const struct {
        const char* What;
        std::function<void()> Do;
        QStringList Titles;
    } Steps[] = {
        {"added, not shown", [&] { Kept = Add("Kept"); }, {"Kept"}},
        {"added and shown", [&] { Add("Shown")->show(); }, {"Kept", "Shown"}},
        {"added, then taken out", [&] { Taken = Add("Taken"); }, {"Kept", "Shown", "Taken"}},
        {"taken out with removeSubWindow",
         [&] { Area->removeSubWindow(Taken); },
         {"Kept", "Shown"}},
        {"put back", [&] { Area->addSubWindow(Taken); }, {"Kept", "Shown", "Taken"}},
        {"closed without being destroyed",
         [&] {
             Kept->setAttribute(Qt::WA_DeleteOnClose, false);
             Kept->show();
             Kept->close();
             Settle();
         },
         {"Shown", "Taken"}},
        {"events handled while closed", [&] { Settle(); }, {"Shown", "Taken"}},
        {"shown again", [&] { Kept->show(); }, {"Shown", "Taken", "Kept"}},
        {"closed and destroyed",
         [&] {
             Kept->setAttribute(Qt::WA_DeleteOnClose);
             Kept->close();
             Settle();
         },
         {"Shown", "Taken"}},
    };
    for (const auto& Step : Steps) {
        Step.Do();
        EXPECT_EQ(ButtonTitles(*Bar), Step.Titles) << Step.What;
    }
    Settle();
    EXPECT_EQ(ButtonTitles(*Bar), QStringList({"Shown", "Taken"})) << "once the events are handled";
    EXPECT_EQ(Bar->indexOf(Taken), 1);
    EXPECT_EQ(Bar->indexOf(nullptr), -1);
    EXPECT_EQ(Bar->indexOf(Host.get()), -1);
}

TEST_F(FaceAreaTest, ADetachedAreaKeepsNoButtonAndAnAreaAttachedAgainGetsThemBack) {
    auto Second = std::make_unique<QMdiArea>();
    Bar->attachMdiArea(Area);
    Bar->attachMdiArea(Second.get());
    NewSubWindow("Alpha");
    Second->addSubWindow(new QWidget)->setWindowTitle("Other");
    QSignalSpy Removed(Bar, &rizeriveva::qt::TaskBar::windowRemoved);
    ASSERT_EQ(ButtonTitles(*Bar), QStringList({"Alpha", "Other"}));

    Bar->detachMdiArea(Area);
    Bar->detachMdiArea(Area); // twice is once
    Bar->detachMdiArea(nullptr);
    EXPECT_EQ(ButtonTitles(*Bar), QStringList({"Other"}));
    EXPECT_EQ(Removed.count(), 1);
    NewSubWindow("Beta");
    EXPECT_EQ(ButtonTitles(*Bar), QStringList({"Other"})) << "a detached area is not followed";

    Bar->attachMdiArea(Area);
    EXPECT_EQ(ButtonTitles(*Bar), QStringList({"Other", "Alpha", "Beta"}));
}

// A program's own removal holds: the area's later changes give the subwindow no button again,
// until the program adds it.
TEST_F(FaceAreaTest, ASubwindowTheProgramRemovedStaysWithoutAButtonUntilItIsAdded) {
    Bar->attachMdiArea(Area);
    QMdiSubWindow* A = NewSubWindow("Alpha");
    NewSubWindow("Beta");
    Bar->removeWindow(A);
    NewSubWindow("Gamma");
    EXPECT_EQ(ButtonTitles(*Bar), QStringList({"Beta", "Gamma"}));
    Bar->addWindow(A);
    EXPECT_EQ(ButtonTitles(*Bar), QStringList({"Beta", "Gamma", "Alpha"}));
}

// What the area shows after a switch: which subwindow is active, and each one's state.
struct AreaLook {
    QMdiSubWindow* Active;
    std::vector<Qt::WindowStates> States;
    bool operator==(const AreaLook&) const = default;
};

AreaLook LookOf(const QMdiArea& Area) {
    AreaLook Look{Area.activeSubWindow(), {}};
    for (QMdiSubWindow* Sub : Area.subWindowList(QMdiArea::CreationOrder))
        Look.States.push_back(Sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    return Look;
}

// The area's own switching (its Window menu's setActiveSubWindow, its Ctrl+Tab's
// activateNextSubWindow) and a click on the button of the subwindow it switches to leave the
// area alike: in maximized mode, the new one maximized and the one before normal.
TEST_F(FaceAreaTest, AClickSwitchesAsTheAreaItselfSwitches) {
    Bar->attachMdiArea(Area);
    QMdiSubWindow* Subs[3] = {NewSubWindow("Alpha"), NewSubWindow("Beta"), NewSubWindow("Gamma")};
    // Each play starts from the same area: Gamma minimized, Alpha active and maximized, or
    // nothing maximized.
    auto Reset = [&](bool Maximized) {
        for (QMdiSubWindow* Sub : Subs)
            Sub->showNormal();
        Subs[2]->showMinimized();
        Area->setActiveSubWindow(Subs[0]);
        if (Maximized)
            Subs[0]->showMaximized();
        Settle();
    };
    const struct {
        const char* What;
        bool Maximized;
        std::function<void()> AreaSwitch;
        int Target;
    } Plays[] = {
        {"next", true, [&] { Area->activateNextSubWindow(); }, 1},
        {"window menu to a normal one", true, [&] { Area->setActiveSubWindow(Subs[1]); }, 1},
        {"window menu to a minimized one", true, [&] { Area->setActiveSubWindow(Subs[2]); }, 2},
        {"window menu to the active one", true, [&] { Area->setActiveSubWindow(Subs[0]); }, 0},
    };
    for (const auto& Play : Plays) {
        SCOPED_TRACE(Play.What);
        Reset(Play.Maximized);
        Play.AreaSwitch();
        Settle();
        const AreaLook Switched = LookOf(*Area);
        ASSERT_EQ(Switched.Active, Subs[Play.Target]);
        ASSERT_TRUE(Switched.States[Play.Target] & Qt::WindowMaximized);

        Reset(Play.Maximized);
        ClickButton(Bar->indexOf(Subs[Play.Target]));
        EXPECT_TRUE(LookOf(*Area) == Switched);
        EXPECT_TRUE(Down(Bar->indexOf(Subs[Play.Target])));
    }

    // Out of maximized mode a click brings a minimized subwindow back to normal.
    Reset(false);
    ClickButton(2);
    EXPECT_EQ(LookOf(*Area).Active, Subs[2]);
    EXPECT_EQ(Subs[2]->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized),
              Qt::WindowNoState);
}

} // namespace
