// A Qt program built without CMake, from pkg-config's flags alone:
//   c++ qt_consumer.cpp $(pkg-config --cflags --libs rizeriveva-qt)
// It puts the bar in a main window's status bar, attaches the window's MDI area, works the
// properties both through Qt's property system and through the class, and runs its event loop
// once. Prints one line, OK or what went wrong.

#include <rizeriveva/qt/TaskBar.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

namespace {

bool failed(const char* what) {
    std::fprintf(stderr, "qt_consumer: FAILED: %s\n", what);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* bar = new rizeriveva::qt::TaskBar;
    window.statusBar()->addPermanentWidget(bar, 1);
    bar->attachMdiArea(area);
    area->addSubWindow(new QWidget)->setWindowTitle("Document");
    window.show();

    bool failure = false;
    if (!bar->setProperty("buttonWidth", 140) || bar->buttonWidth() != 140)
        failure = failed("buttonWidth set through the property system");
    bar->setHotGlyphs(false);
    if (bar->property("hotGlyphs") != QVariant(false))
        failure = failed("hotGlyphs read through the property system");
    if (bar->windowAt(bar->count()) != nullptr)
        failure = failed("a window beyond the last button");

    QTimer::singleShot(0, &application, &QApplication::quit);
    if (application.exec() != 0)
        failure = failed("the event loop");
    if (failure)
        return 1;
    std::puts("qt_consumer: OK, built from pkg-config's flags alone");
    return 0;
}
