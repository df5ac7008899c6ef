/*
 * Drives real widgets for tests: it sends mouse and key input through QTest, runs the event loop
 * and answers modal message boxes from a timer. The mouse helpers also keep the system cursor
 * where the simulated pointer is, since QTest's presses and releases leave it behind.
 * ResetApplication, run after each GuiTest, destroys the application's components and restores the
 * mouse, so state does not leak into the next test.
 */
#include "gui_test.h"
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/core/detail/QtGeometry.h>
#include <rizeriveva/stdctrls/StdCtrls.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

using namespace rizeriveva;

void GuiTest::TearDown() {
    ResetApplication();
}

void ResetApplication() {
    ProcessEvents();
    Application->DestroyComponents();
    // Destroying the components can queue further releases, so the queue is drained again.
    ProcessEvents();
    // The next test starts as the first did: no button held, the cursor parked at its
    // starting point, away from where tests place their windows.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    QCursor::setPos(10, 10);
    ProcessEvents();
}

void ProcessEvents() {
    // processEvents alone can leave deferred deletions waiting, so they are sent explicitly first.
    // The second pass below handles events that the first one posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::processEvents();
}

bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs) {
    QDeadlineTimer Deadline(TimeoutMs);
    // The condition is tested before the deadline, so even a timeout of 0 tests it once.
    while (!Condition()) {
        if (Deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    QWidget* Focus = QApplication::focusWidget();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(Focus, nullptr) << "nothing has the keyboard focus";
    QTest::keyClick(Focus, Key, Modifiers);
}

void ExpectShowable(const QWidget* Widget, int MaxExtent) {
    const QRect Geometry(Widget->pos(), Widget->size());
    EXPECT_LE(std::abs(Geometry.x()), detail::kMaxWidgetCoordinate);
    EXPECT_LE(std::abs(Geometry.y()), detail::kMaxWidgetCoordinate);
    EXPECT_GE(Geometry.width(), 0);
    EXPECT_GE(Geometry.height(), 0);
    EXPECT_LE(Geometry.width(), MaxExtent);
    EXPECT_LE(Geometry.height(), MaxExtent);
}

QPlainTextEdit* EditorOf(const TMemo* Memo) {
    return static_cast<QPlainTextEdit*>(detail::WidgetOf(Memo));
}

bool ActivateWindow(QWidget* Window) {
    // Window may be a child widget; only its top-level window can be activated.
    QWidget* TopLevel = Window->window();
    TopLevel->activateWindow();
    QApplication::setActiveWindow(TopLevel);
    return QTest::qWaitForWindowActive(TopLevel);
}

int CountPixels(const QImage& Image, const QRect& Rect, QColor Colour) {
    int Count = 0;
    // QRect's bottom and right are inclusive: top 10 and height 3 cover rows 10 to 12. Colours
    // must match exactly, alpha included.
    for (int Y = Rect.top(); Y <= Rect.bottom(); ++Y)
        for (int X = Rect.left(); X <= Rect.right(); ++X)
            Count += Image.pixelColor(X, Y) == Colour;
    return Count;
}

namespace {

QPoint PointIn(TControl* Control, QPoint At) {
    // (-1, -1) stands for the centre, rounded down: a 75 x 25 widget gives (37, 12).
    if (At == QPoint(-1, -1))
        return QPoint(detail::WidgetOf(Control)->width() / 2,
                      detail::WidgetOf(Control)->height() / 2);
    return At;
}

} // namespace

void MouseMove(TControl* Control, QPoint At) {
    QTest::mouseMove(detail::WidgetOf(Control), PointIn(Control, At));
    ProcessEvents();
}

// QTest sends presses and releases, and moves while a button is held, straight to the widget
// without moving the cursor; keep the cursor where a real mouse would be, so that the next plain
// move starts from there.
static void PutCursorAt(TControl* Control, QPoint At) {
    // Moving only when needed avoids stray move events; a move that is made gets delivered before
    // the press that follows.
    if (QCursor::pos() != detail::WidgetOf(Control)->mapToGlobal(At)) {
        QCursor::setPos(detail::WidgetOf(Control)->mapToGlobal(At));
        ProcessEvents();
    }
}

void MousePress(TControl* Control, QPoint At) {
    PutCursorAt(Control, PointIn(Control, At));
    QTest::mousePress(detail::WidgetOf(Control), Qt::LeftButton, Qt::NoModifier,
                      PointIn(Control, At));
}

void MouseRelease(TControl* Control, QPoint At) {
    // The release may destroy the control (a click that closes its window): work out where
    // the cursor ends up before it goes.
    const QPoint Local = PointIn(Control, At);
    const QPoint Global = detail::WidgetOf(Control)->mapToGlobal(Local);
    QTest::mouseRelease(detail::WidgetOf(Control), Qt::LeftButton, Qt::NoModifier, Local);
    // Uses only the saved position, as the control may be gone by now.
    if (QCursor::pos() != Global) {
        QCursor::setPos(Global);
        ProcessEvents();
    }
}

void MouseClick(TControl* Control, QPoint At) {
    // The control must survive its press, because the release uses it again.
    MousePress(Control, At);
    MouseRelease(Control, At);
}

QPoint CentreIn(TControl* Control, TControl* Target) {
    const QWidget* Widget = detail::WidgetOf(Target);
    // Goes through screen coordinates, so neither control need contain the other; the result may
    // lie outside Control.
    return detail::WidgetOf(Control)->mapFromGlobal(Widget->mapToGlobal(Widget->rect().center()));
}

struct MessageBoxAnswerer::Watcher {
    QTimer Timer;
};

MessageBoxAnswerer::MessageBoxAnswerer() : FWatcher(std::make_unique<Watcher>()) {
    FWatcher->Timer.setInterval(5);
    // A modal box runs its own event loop while the code that opened it waits; the timer still
    // fires in that loop and can answer.
    QObject::connect(&FWatcher->Timer, &QTimer::timeout, [this] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box not yet on show is left for a later tick.
        if (!Box || !Box->isVisible())
            return;
        Captions.push_back(Box->windowTitle());
        Texts.push_back(Box->text());
        ButtonCounts.push_back(static_cast<int>(Box->buttons().size()));
        HadIcons.push_back(Box->icon() != QMessageBox::NoIcon || !Box->iconPixmap().isNull());
        const QPoint ScreenCentre = Box->screen()->geometry().center();
        const QPoint Offset = Box->frameGeometry().center() - ScreenCentre;
        OffCentre.push_back(QPoint(std::abs(Offset.x()), std::abs(Offset.y())));
        // The records are already made, so Count() includes this box when the callback runs.
        if (BeforeAnswer)
            BeforeAnswer();
        if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
            Ok->click();
        else
            Box->reject();
    });
    FWatcher->Timer.start();
}

// Defined here, where Watcher is complete, as unique_ptr needs for deleting it.
MessageBoxAnswerer::~MessageBoxAnswerer() = default;
