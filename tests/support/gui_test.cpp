#include "gui_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

void GuiTest::TearDown() {
    ProcessEvents();
    Application->DestroyComponents();
    ProcessEvents();
}

void ProcessEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::processEvents();
}

bool WaitFor(const std::function<bool()>& Condition, int TimeoutMs) {
    QDeadlineTimer Deadline(TimeoutMs);
    while (!Condition()) {
        if (Deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

bool ActivateWindow(QWidget* Window) {
    QWidget* TopLevel = Window->window();
    TopLevel->activateWindow();
    QApplication::setActiveWindow(TopLevel);
    return QTest::qWaitForWindowActive(TopLevel);
}

namespace {

QPoint PointIn(TControl* Control, QPoint At) {
    if (At == QPoint(-1, -1))
        return QPoint(Control->Widget()->width() / 2, Control->Widget()->height() / 2);
    return At;
}

} // namespace

void MouseMove(TControl* Control, QPoint At) {
    QTest::mouseMove(Control->Widget(), PointIn(Control, At));
    ProcessEvents();
}

void MousePress(TControl* Control, QPoint At) {
    QTest::mousePress(Control->Widget(), Qt::LeftButton, Qt::NoModifier, PointIn(Control, At));
}

void MouseRelease(TControl* Control, QPoint At) {
    QTest::mouseRelease(Control->Widget(), Qt::LeftButton, Qt::NoModifier, PointIn(Control, At));
}

void MouseClick(TControl* Control, QPoint At) {
    QTest::mouseClick(Control->Widget(), Qt::LeftButton, Qt::NoModifier, PointIn(Control, At));
}

struct MessageBoxAnswerer::Watcher {
    QTimer Timer;
};

MessageBoxAnswerer::MessageBoxAnswerer() : FWatcher(std::make_unique<Watcher>()) {
    FWatcher->Timer.setInterval(5);
    QObject::connect(&FWatcher->Timer, &QTimer::timeout, [this] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible())
            return;
        Captions.push_back(Box->windowTitle());
        Texts.push_back(Box->text());
        if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
            Ok->click();
        else
            Box->reject();
    });
    FWatcher->Timer.start();
}

MessageBoxAnswerer::~MessageBoxAnswerer() = default;
