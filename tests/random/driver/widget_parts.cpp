/*
 * Finds where a part of a composite widget lies by asking the widget's own style, with an option
 * filled from the widget's present state. The rectangles are in the widget's coordinates and hold
 * only until its size, state or style changes.
 */
#include "widget_parts.h"

#include <QAbstractSpinBox>
#include <QMdiSubWindow>
#include <QStyleOptionSpinBox>
#include <QStyleOptionTitleBar>

QRect TitleBarPart(QMdiSubWindow* Frame, QStyle::SubControl Part) {
    QStyleOptionTitleBar Option;
    Option.initFrom(Frame);
    Option.subControls = QStyle::SC_All;
    // The flags and the state tell the style which title bar buttons are there, so both must come
    // from the live frame.
    Option.titleBarFlags = Frame->windowFlags();
    Option.titleBarState = Frame->windowState();
    QStyle* Style = Frame->style();
    // The subwindow draws its title bar inside a frame a few pixels wide.
    const int Border = Style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, &Option, Frame);
    const int Height = Style->pixelMetric(QStyle::PM_TitleBarHeight, &Option, Frame);
    Option.rect = QRect(Border, Border, Frame->width() - 2 * Border, Height);
    const QRect Rect = Style->subControlRect(QStyle::CC_TitleBar, &Option, Part, Frame);
    // Clips what a narrow window cuts off; a part wholly outside becomes empty.
    return Rect.intersected(Frame->rect());
}

QRect SpinBoxPart(QAbstractSpinBox* SpinBox, QStyle::SubControl Part) {
    QStyleOptionSpinBox Option;
    Option.initFrom(SpinBox);
    Option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                         QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    Option.frame = SpinBox->hasFrame();
    Option.buttonSymbols = SpinBox->buttonSymbols();
    return SpinBox->style()->subControlRect(QStyle::CC_SpinBox, &Option, Part, SpinBox);
}
