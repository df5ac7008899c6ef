#pragma once

#include <QMainWindow>

class Document;
class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace rizeriveva::qt {
class TaskBar;
}

// The editor's main window: its documents in an MDI area, a button for each of them on the
// task bar below it, the File and Window menus, and a status bar under the task bar for the
// editor's messages and the status tips of its actions.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit EditorWindow(QWidget* parent = nullptr);

    // Opens the file at path in a document of its own, or brings forward the one that has it
    // already. False, after telling the user why, when the file cannot be read.
    bool openFile(const QString& path);

protected:
    // Every document is closed first; the window stays when one of them stays.
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void newDocument();
    void open();
    void save();
    void saveAs();
    void updateActions();

    Document* activeDocument() const;
    QMdiSubWindow* subWindowOf(const QString& path) const;
    void addDocument(Document* document);

    QMdiArea* m_area = nullptr;
    rizeriveva::qt::TaskBar* m_taskBar = nullptr;
    int m_untitledCount = 0;

    // Those that need a document to work on.
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_closeAction = nullptr;
    QAction* m_closeAllAction = nullptr;

    // How long "File saved" and "File loaded" stay in the status bar, in milliseconds.
    static constexpr int MessageTimeout = 5000;
};
