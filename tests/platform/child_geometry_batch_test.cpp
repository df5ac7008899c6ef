#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/forms/Forms.h>
#include <rizeriveva/stdctrls/ExtCtrls.h>

#include <QEvent>
#include <QObject>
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

} // namespace
