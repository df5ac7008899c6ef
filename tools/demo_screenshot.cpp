// Renders the demonstration with a few child windows open into a PNG, for the README:
// QT_QPA_PLATFORM=offscreen demo_screenshot FILE.png
#include "HZTPDemo.h"
#include <rizeriveva/app/Application.h>
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <cstdio>

using namespace rizeriveva;
using namespace demo;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_screenshot FILE.png\n");
        return 2;
    }
    QApplication App(argc, argv);
    Application->Initialize();
    Application->CreateForm(DemoMain);
    DemoMain->Show();
    QWidget* Window = detail::WidgetOf(DemoMain);
    if (!QTest::qWaitForWindowExposed(Window)) {
        std::fprintf(stderr, "demo_screenshot: the main window was never shown\n");
        return 1;
    }
    for (TSpeedButton* Button : {DemoMain->NewChildABtn, DemoMain->NewChildBBtn,
                                 DemoMain->NewChildCBtn, DemoMain->NewChildDBtn})
        QTest::mouseClick(detail::WidgetOf(Button), Qt::LeftButton);
    // The mouse rests over the second task button, showing its hot picture.
    TControl* Hovered = DemoMain->HZTaskBar1->Controls(1);
    QTest::mouseMove(detail::WidgetOf(Hovered), QPoint(20, 10));
    QTest::qWait(200);
    const bool Saved = Window->grab().save(QString::fromLocal8Bit(argv[1]), "PNG");
    Application->DestroyComponents();
    return Saved ? 0 : 1;
}
