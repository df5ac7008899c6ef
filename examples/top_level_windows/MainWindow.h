#pragma once

#include <QMainWindow>

namespace rizeriveva::qt {
class TaskBar;
}

// The program's main window: New Window opens another top-level window, and the task bar along
// the bottom edge has a button for each of them. The windows belong to the main window: they
// close with it, and closing it ends the program.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    void newWindow();

private:
    rizeriveva::qt::TaskBar* m_taskBar = nullptr;
    int m_windowCount = 0;
};
