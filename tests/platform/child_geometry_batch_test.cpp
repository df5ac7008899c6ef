#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <functional>
#include <utility>

using namespace rizeriveva;

namespace {

// Runs Act when Qt tells the watched widget of its new size.
class TOnWidgetResize : public QObject {
public:
    TOnWidgetResize(QWidget* Widget, std::function<void()> Act) : FAct(std::move(Act)) {
        Widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Resize && FAct)
            std::exchange(FAct, nullptr)();
        return false;
    }

private:
    std::function<void()> FAct;
};

// A shown form holding a panel with three child panels.
struct TArrangement {
    TArrangement() {
        Form = new TForm(Application);
        Form->SetBounds(0, 0, 400, 300);
        Host = new TPanel(Form);
        Host->SetParent(Form);
        Host->SetBounds(0, 0, 400, 300);
        for (TPanel*& Child : Children) {
            Child = new TPanel(Form);
            Child->SetParent(Host);
        }
        Form->Show();
        ProcessEvents();
    }

    static QRect PlaceOf(int K) { return QRect(10 + 100 * K, 10, 90, 40); }

    // Gives every child new bounds in one batch.
    void Arrange() {
        const TWinControl::TChildGeometryBatch Batch(*Host);
        for (int K = 0; K < 3; ++K)
            Children[K]->SetBounds(PlaceOf(K).x(), PlaceOf(K).y(), PlaceOf(K).width(),
                                   PlaceOf(K).height());
    }

    TForm* Form;
    TPanel* Host;
    TPanel* Children[3];
};

using ChildGeometryBatch = GuiTest;

// What Qt's resize of one child's widget reaches may free a child that waits for its push, or
// one already pushed; the batch pushes what is left and nothing freed.
TEST_F(ChildGeometryBatch, WhatIsFreedWhileItPushesIsLeftOut) {
    const struct {
        const char* What;
        int Resized; // the child whose resize frees
        int Freed;
    } Cases[] = {{"a child waiting", 0, 2}, {"a child pushed", 2, 0}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        TArrangement A;
        TOnWidgetResize Filter(detail::WidgetOf(A.Children[Case.Resized]),
                               [&] { delete std::exchange(A.Children[Case.Freed], nullptr); });

        A.Arrange();

        for (int K = 0; K < 3; ++K) {
            if (A.Children[K]) {
                EXPECT_EQ(detail::WidgetOf(A.Children[K])->geometry(), TArrangement::PlaceOf(K))
                    << K;
            }
        }
        delete A.Form;
    }
}

// The colour that the windowing system shows at Place in Host: the window's backing store, which
// holds only what Qt was told to repaint, unlike a grab of the widget, which paints it anew.
QColor ShownColor(TWinControl& Host, QPoint Place) {
    QWidget* Widget = detail::WidgetOf(&Host);
    QWidget* Window = Widget->window();
    const QImage Shown = QGuiApplication::primaryScreen()->grabWindow(Window->winId()).toImage();
    return Shown.pixelColor(Widget->mapTo(Window, Place));
}

// When most of the children move, the batch has Qt repaint their parent once instead of each
// child and each place it left: on screen every child stands at its new place and nothing of
// it at the old one, and a parent whose owner had stopped its repaints stays so.
TEST_F(ChildGeometryBatch, MovedChildrenShowAtTheirNewPlaces) {
    TArrangement A;
    for (TPanel* Child : A.Children) {
        Child->SetBevelOuter(bvNone);
        Child->SetColor(clRed);
    }
    A.Host->SetBevelOuter(bvNone);
    A.Host->SetColor(clWhite);
    ProcessEvents();
    const QPoint OldPlace(5, 30); // inside the children's first bounds, outside the new ones
    ASSERT_EQ(ShownColor(*A.Host, OldPlace), QColor(Qt::red));

    A.Arrange();
    ProcessEvents();

    for (int K = 0; K < 3; ++K)
        EXPECT_EQ(ShownColor(*A.Host, TArrangement::PlaceOf(K).center()), QColor(Qt::red)) << K;
    EXPECT_EQ(ShownColor(*A.Host, OldPlace), QColor(Qt::white));
    QWidget* Host = detail::WidgetOf(A.Host);
    EXPECT_TRUE(Host->updatesEnabled());

    Host->setUpdatesEnabled(false);
    for (TPanel* Child : A.Children)
        Child->SetBounds(0, 0, 50, 50);
    A.Arrange();
    EXPECT_FALSE(Host->updatesEnabled());
    delete A.Form;
}

} // namespace
