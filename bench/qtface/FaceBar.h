#pragma once

// The bar of the program on our Qt face: rizeriveva::qt::TaskBar attached to the MDI area, as
// a Qt program with an MDI area uses it. It learns of every child from the area itself, its
// caption from the child's title and its pictures from the child's icon.

#include "ChildBar.h"

#include <rizeriveva/qt/TaskBar.h>

#include <QPointer>

namespace qtface {

class FaceBar : public rizeriveva::qt::TaskBar, public plain_qt::ChildBar {
public:
    FaceBar(QMdiArea* Area, QWidget* Parent);

    QWidget* Widget() override { return this; }
    // Nothing to do: the attached area has told the bar of the child already.
    void ChildAdded(QMdiSubWindow*, const QString&, const QIcon&, const QIcon&) override {}

    void SetButtonWidth(int Width) override { setButtonWidth(Width); }
    void SetFlatButtons(bool Flat) override { setFlatButtons(Flat); }
    void SetUseHotGlyphs(bool Use) override { setHotGlyphs(Use); }

    int ButtonCount() const override { return count(); }
    int ButtonWidth(int Index) const override;

private:
    QWidget* FindButton(int Index) const;

    // The button last found, and its window: a window's button stays the same widget while
    // the window has one, and finding it takes a look at every button.
    mutable QPointer<QWidget> FFoundWindow;
    mutable QPointer<QWidget> FFoundButton;
};

} // namespace qtface
