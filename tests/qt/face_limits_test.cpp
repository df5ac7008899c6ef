#include "face_fixture.h"

#include <QApplication>
#include <QSignalSpy>

#include <string>

namespace {

using FaceLimitsTest = FaceTest;

const QString Crowded = "too many windows to display taskbar button";

// From the 255th window on each new one warns once, the 257th and later are refused once each,
// however often the area is looked through afterwards, and a button freed later goes to the
// next window registered, not to one refused before.
TEST_F(FaceLimitsTest, BeyondTheLimitEachWindowIsRefusedOnceAndAFreedButtonGoesToTheNextOne) {
    std::vector<std::unique_ptr<QWidget>> Fillers;
    for (int K = 0; K < 253; ++K) {
        Fillers.push_back(std::make_unique<QWidget>());
        Bar->addWindow(Fillers.back().get());
    }
    Bar->attachMdiArea(Area);
    const WarningLog Warnings;
    QSignalSpy Refused(Bar, &rizeriveva::qt::TaskBar::windowRefused);
    std::vector<QMdiSubWindow*> Subs;
    const struct {
        int Count;
        int Warned;
        bool HasButton;
    } Steps[] = {{254, 0, true}, {255, 1, true}, {256, 2, true}, {256, 3, false}, {256, 4, false}};
    for (const auto& Step : Steps) {
        SCOPED_TRACE("subwindow " + std::to_string(Subs.size() + 1));
        Subs.push_back(NewSubWindow("Sub"));
        EXPECT_EQ(Bar->count(), Step.Count);
        EXPECT_EQ(Warnings.Count(Crowded), Step.Warned);
        EXPECT_EQ(Bar->indexOf(Subs.back()) >= 0, Step.HasButton);
    }
    ASSERT_EQ(Refused.count(), 2);
    EXPECT_EQ(Refused.at(0).at(0).value<QWidget*>(), Subs[3]);
    EXPECT_EQ(Refused.at(1).at(0).value<QWidget*>(), Subs[4]);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The area is looked through again and again: nobody is refused twice.
    for (int K = 0; K < 3; ++K)
        Area->addSubWindow(new QWidget)->show();
    Settle();
    EXPECT_EQ(Refused.count(), 5);
    EXPECT_EQ(Warnings.Count(Crowded), 7);

    // A freed button goes to the window registered next.
    Fillers.front().reset();
    ASSERT_EQ(Bar->count(), 255);
    QMdiSubWindow* Next = NewSubWindow("Next");
    EXPECT_EQ(Bar->count(), 256);
    EXPECT_EQ(Bar->windowAt(255), Next);
    EXPECT_EQ(Bar->indexOf(Subs[3]), -1);
    EXPECT_EQ(Refused.count(), 5);
    EXPECT_EQ(Warnings.Count(Crowded), 8) << "the 256th warns as it comes";

    // The program may still give a refused subwindow the next free button.
    Fillers.back().reset();
    Bar->addWindow(Subs[4]);
    EXPECT_EQ(Bar->windowAt(255), Subs[4]);
}

} // namespace
