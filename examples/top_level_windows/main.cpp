// A main window whose task bar serves the program's other top-level windows.
#include "MainWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("top-level-windows"));
    QApplication::setApplicationDisplayName(QStringLiteral("Top-Level Windows"));
    // Every window's icon, which the window manager shows and the task bar's buttons carry: the
    // desktop theme's where it has one, the program's own pictures otherwise.
    QIcon ownIcon;
    for (int size : {16, 24, 32, 48, 64})
        ownIcon.addFile(QStringLiteral(":/icons/top-level-windows-%1.png").arg(size),
                        QSize(size, size));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("preferences-system-windows"), ownIcon));

    MainWindow window;
    window.show();
    return app.exec();
}
