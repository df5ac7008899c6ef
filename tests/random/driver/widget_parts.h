#pragma once

// Where the style draws the parts of Qt's composite widgets that a user clicks: an MDI
// child's title bar buttons and caption, a spin box's arrow buttons. Empty when the part is
// not shown.

#include <QRect>
#include <QStyle>

class QAbstractSpinBox;
class QMdiSubWindow;

QRect TitleBarPart(QMdiSubWindow* Frame, QStyle::SubControl Part);
QRect SpinBoxPart(QAbstractSpinBox* SpinBox, QStyle::SubControl Part);
