#include "TaskBarDesignerPlugin.h"

#include <rizeriveva/qt/TaskBar.h>

#include <QPainter>
#include <QPixmap>

namespace rizeriveva::qt {

namespace {

// The widget box's picture: a short bar of three buttons, the first one pressed.
QIcon barPicture() {
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QColor face(0xd4, 0xd0, 0xc8), light(Qt::white), shadow(0x80, 0x80, 0x80);
    for (int index = 0; index < 3; ++index) {
        const QRect button(index * 7, 7, 7, 8);
        const bool pressed = index == 0;
        painter.fillRect(button, face);
        painter.setPen(pressed ? shadow : light);
        painter.drawLine(button.topLeft(), button.topRight());
        painter.drawLine(button.topLeft(), button.bottomLeft());
        painter.setPen(pressed ? light : shadow);
        painter.drawLine(button.bottomLeft(), button.bottomRight());
        painter.drawLine(button.topRight(), button.bottomRight());
    }
    return QIcon(picture);
}

} // namespace

TaskBarDesignerPlugin::TaskBarDesignerPlugin(QObject* parent) : QObject(parent) {
}

QString TaskBarDesignerPlugin::name() const {
    return QStringLiteral("rizeriveva::qt::TaskBar");
}

QString TaskBarDesignerPlugin::group() const {
    return QStringLiteral("RIZErivEva");
}

QString TaskBarDesignerPlugin::toolTip() const {
    return QStringLiteral("Task bar: a button for every window");
}

QString TaskBarDesignerPlugin::whatsThis() const {
    return QStringLiteral(
        "A row of push buttons, one for every window registered with the bar or every "
        "subwindow of an attached QMdiArea; the active window's button is pressed and a "
        "click on a button brings its window back.");
}

// In angle brackets: the code generated from a form includes it as a library's header.
QString TaskBarDesignerPlugin::includeFile() const {
    return QStringLiteral("<rizeriveva/qt/TaskBar.h>");
}

QIcon TaskBarDesignerPlugin::icon() const {
    return barPicture();
}

bool TaskBarDesignerPlugin::isContainer() const {
    return false;
}

QWidget* TaskBarDesignerPlugin::createWidget(QWidget* parent) {
    return new TaskBar(parent);
}

bool TaskBarDesignerPlugin::isInitialized() const {
    return true;
}

void TaskBarDesignerPlugin::initialize(QDesignerFormEditorInterface*) {
}

// A bar dropped on a form outside a layout starts as wide as two buttons at their default
// width and as high as the bar is. Designer's property editor offers any int for an int
// property and has no way to be told a range; the tool tip it shows over buttonWidth gives the
// range that the bar keeps the width in.
QString TaskBarDesignerPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++" displayname="Task Bar">
 <widget class="rizeriveva::qt::TaskBar" name="taskBar">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>400</width>
    <height>25</height>
   </rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>rizeriveva::qt::TaskBar</class>
   <propertyspecifications>
    <tooltip name="buttonWidth">The width of every button, in pixels, from %1 to %2: a value outside the range is taken as its nearest end</tooltip>
   </propertyspecifications>
  </customwidget>
 </customwidgets>
</ui>
)")
        .arg(TaskBar::MinimumButtonWidth)
        .arg(TaskBar::MaximumButtonWidth);
}

} // namespace rizeriveva::qt
