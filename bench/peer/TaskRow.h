#pragma once

// The peer's bar, made by hand as a Qt program makes it: one checkable tool button per child in
// an exclusive group, all of one width and shrunk to fit, the active child's pressed.

#include "ChildBar.h"

#include <QButtonGroup>
#include <QIcon>
#include <QWidget>

#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QToolButton;

namespace peer {

class TaskRow : public QWidget, public plain_qt::ChildBar {
public:
    TaskRow(QMdiArea* Area, QWidget* Parent);

    QWidget* Widget() override { return this; }
    void ChildAdded(QMdiSubWindow* Window, const QString& Caption, const QIcon& Regular,
                    const QIcon& Hot) override;

    void SetButtonWidth(int Width) override;
    void SetFlatButtons(bool Flat) override;
    void SetUseHotGlyphs(bool Use) override;

    int ButtonCount() const override { return static_cast<int>(FButtons.size()); }
    int ButtonWidth(int Index) const override;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    struct Entry {
        const QObject* Window;
        QToolButton* Button;
        QIcon Regular;
        QIcon Hot;
    };
    // Regular and hot pictures of an image index.
    void AddButton(QMdiSubWindow* Window, const QString& Caption, const QIcon& Regular,
                   const QIcon& Hot);
    void RemoveButtons(const QObject* Window);
    void PressButton(const QMdiSubWindow* Window);
    void Arrange();
    void ShowPictures(const Entry& Of);

    QButtonGroup FGroup;
    std::vector<Entry> FButtons;
    int FButtonWidth = 200;
    bool FFlat = true;
    bool FHotGlyphs = true;
};

} // namespace peer
