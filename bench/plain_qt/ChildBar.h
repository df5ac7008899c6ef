#pragma once

// The bar along the bottom of the plain-Qt main window (PlainQtWindows.h): the one part in which
// the plain-Qt programs differ, the peer's hand-made row or our Qt face, so that whatever else
// their figures hold is the very same code.

class QIcon;
class QMdiArea;
class QMdiSubWindow;
class QString;
class QWidget;

namespace plain_qt {

class ChildBar {
public:
    virtual ~ChildBar() = default;

    // The bar as the main window places it, below the MDI area.
    virtual QWidget* Widget() = 0;

    // Window has just been added to the area, titled Caption, and is not shown yet; its window
    // icon holds Regular as its normal picture and Hot as its active one.
    virtual void ChildAdded(QMdiSubWindow* Window, const QString& Caption, const QIcon& Regular,
                            const QIcon& Hot) = 0;

    // What the main window's panel sets.
    virtual void SetButtonWidth(int Width) = 0;
    virtual void SetFlatButtons(bool Flat) = 0;
    virtual void SetUseHotGlyphs(bool Use) = 0;

    virtual int ButtonCount() const = 0;
    // The width of the button at Index, counted from 0 at the left; -1 when there is none.
    virtual int ButtonWidth(int Index) const = 0;
};

// Makes the bar that serves Area as a child widget of Parent: Qt's parent tree owns it, and
// deletes it with the main window.
using ChildBarMaker = ChildBar* (*)(QMdiArea* Area, QWidget* Parent);

} // namespace plain_qt
