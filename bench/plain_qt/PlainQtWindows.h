#pragma once

// The demonstration's windows in plain Qt Widgets, the same job done the way a Qt program does
// it: a main window with a panel of New Child buttons, an MDI area and, along the bottom, the
// bar that the program brings (ChildBar.h). The peer and the program on our Qt face both run
// these windows, so that their figures differ by their bars alone.

#include "ChildBar.h"

#include <QIcon>
#include <QMainWindow>
#include <QWidget>

#include <array>

class QMdiArea;
class QToolButton;

namespace plain_qt {

// A document window: two labels and the read-only text.
class ChildWindow : public QWidget {
public:
    ChildWindow();
};

class MainWindow : public QMainWindow {
public:
    MainWindow(const QString& Title, ChildBarMaker MakeBar);

    // What the New Child button of Kind (0 to 3) does when clicked.
    void OpenChild(int Kind);

    QMdiArea* Area() const { return FArea; }
    ChildBar* Bar() const { return FBar; }
    QToolButton* NewChildButton(int Kind) const { return FNewChildButtons[Kind]; }

private:
    QWidget* MakePanel();
    const QIcon& ChildIcon(int Kind);

    QMdiArea* FArea;
    ChildBar* FBar; // a child widget: the parent tree owns it
    std::array<QToolButton*, 4> FNewChildButtons{};
    std::array<QIcon, 4> FRegular;
    std::array<QIcon, 4> FHot;
    std::array<QIcon, 4> FChildIcon;
    int FNextCascade = 0;
};

} // namespace plain_qt
