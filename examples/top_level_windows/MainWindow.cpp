#include "MainWindow.h"

#include <rizeriveva/qt/TaskBar.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("Top-Level Windows"));

    QToolBar* tools = addToolBar(tr("Main"));
    tools->setMovable(false);
    QAction* newWindowAction =
        tools->addAction(tr("&New Window"), QKeySequence::New, this, &MainWindow::newWindow);
    // The key works from every window of the program, not only from this one.
    newWindowAction->setShortcutContext(Qt::ApplicationShortcut);

    m_taskBar = new rizeriveva::qt::TaskBar;
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Every window opened here has a button below.")), 1,
                      Qt::AlignCenter);
    layout->addWidget(m_taskBar);
    setCentralWidget(central);
    resize(640, 160);
}

void MainWindow::newWindow() {
    ++m_windowCount;
    // A child of the main window that is a window of its own: the window manager shows it
    // apart, and it goes when the main window goes.
    auto* window = new QPlainTextEdit(this);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(tr("Window %1").arg(m_windowCount));
    window->resize(360, 240);
    m_taskBar->addWindow(window);
    window->show();
}
