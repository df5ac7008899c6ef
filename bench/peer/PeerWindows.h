#pragma once

// The peer of the demonstration, in plain Qt Widgets: the same job done the way a Qt program
// does it, as the yardstick of the benchmarks. A main window with a panel of New Child
// buttons, an MDI area and, along the bottom, one checkable tool button per child in an
// exclusive group, all of one width and shrunk to fit.

#include <QButtonGroup>
#include <QIcon>
#include <QMainWindow>
#include <QWidget>

#include <array>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace peer {

class TaskRow : public QWidget {
public:
    explicit TaskRow(QWidget* Parent);

    // Regular and hot pictures of an image index.
    void AddButton(QMdiSubWindow* Window, const QString& Caption, const QIcon& Regular,
                   const QIcon& Hot);
    void RemoveButtons(const QObject* Window);
    void PressButton(const QMdiSubWindow* Window);

    int ButtonCount() const { return static_cast<int>(FButtons.size()); }
    QToolButton* Button(int Index) const { return FButtons[Index].Button; }

    void SetButtonWidth(int Width);
    void SetFlatButtons(bool Flat);
    void SetUseHotGlyphs(bool Use);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    struct Entry {
        const QObject* Window;
        QToolButton* Button;
        QIcon Regular;
        QIcon Hot;
    };
    void Arrange();
    void ShowPictures(const Entry& Of);

    QButtonGroup FGroup;
    std::vector<Entry> FButtons;
    int FButtonWidth = 200;
    bool FFlat = true;
    bool FHotGlyphs = true;
};

// A document window: two labels and the read-only text.
class ChildWindow : public QWidget {
public:
    ChildWindow();
};

class MainWindow : public QMainWindow {
public:
    MainWindow();

    // What the New Child button of Kind (0 to 3) does when clicked.
    void OpenChild(int Kind);

    QMdiArea* Area() const { return FArea; }
    TaskRow* Row() const { return FRow; }
    QToolButton* NewChildButton(int Kind) const { return FNewChildButtons[Kind]; }

private:
    QWidget* MakePanel();

    QMdiArea* FArea;
    TaskRow* FRow;
    std::array<QToolButton*, 4> FNewChildButtons{};
    std::array<QIcon, 4> FRegular;
    std::array<QIcon, 4> FHot;
    int FNextCascade = 0;
};

} // namespace peer
