// A small MDI text editor with a task bar:   mdi_editor [FILE...]
// opens the files given, each in a document of its own.
#include "EditorWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mdi-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("MDI Editor"));

    EditorWindow window;
    const QStringList files = QApplication::arguments().mid(1);
    for (const QString& file : files)
        window.openFile(file);
    window.show();
    return app.exec();
}
