// A main window whose task bar serves the program's other top-level windows.
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("top-level-windows"));
    QApplication::setApplicationDisplayName(QStringLiteral("Top-Level Windows"));

    MainWindow window;
    window.show();
    return app.exec();
}
