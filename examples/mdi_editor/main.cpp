// A small MDI text editor with a task bar:   mdi_editor [FILE...]
// opens the files given, each in a document of its own.
#include "EditorWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mdi-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("MDI Editor"));
    // Every window's icon, which the window manager shows and the task bar's buttons carry: the
    // desktop theme's where it has one, the program's own pictures otherwise.
    QIcon ownIcon;
    for (int size : {16, 24, 32, 48, 64})
        ownIcon.addFile(QStringLiteral(":/icons/mdi-editor-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("accessories-text-editor"), ownIcon));

    EditorWindow window;
    const QStringList files = QApplication::arguments().mid(1);
    for (const QString& file : files)
        window.openFile(file);
    window.show();
    return app.exec();
}
