#include <rizeriveva/qt/TaskBar.h>

// Being built: the bar's calls answer as an empty bar does.

namespace rizeriveva::qt {

class TaskBar::Private {
public:
    int ButtonWidth = 200;
    bool Flat = true;
    bool Hot = true;
    bool Shortcuts = true;
};

TaskBar::TaskBar(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>()) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TaskBar::~TaskBar() = default;

void TaskBar::attachMdiArea(QMdiArea*) {}
void TaskBar::addWindow(QWidget*, const QIcon&, const QString&) {}
void TaskBar::removeWindow(QWidget*) {}
int TaskBar::count() const { return 0; }
QWidget* TaskBar::windowAt(int) const { return nullptr; }
int TaskBar::buttonWidth() const { return d->ButtonWidth; }
void TaskBar::setButtonWidth(int width) { d->ButtonWidth = width; }
bool TaskBar::flatButtons() const { return d->Flat; }
void TaskBar::setFlatButtons(bool flat) { d->Flat = flat; }
bool TaskBar::hotGlyphs() const { return d->Hot; }
void TaskBar::setHotGlyphs(bool hot) { d->Hot = hot; }
bool TaskBar::shortcutsEnabled() const { return d->Shortcuts; }
void TaskBar::setShortcutsEnabled(bool enabled) { d->Shortcuts = enabled; }
QSize TaskBar::sizeHint() const { return {d->ButtonWidth, 25}; }
QSize TaskBar::minimumSizeHint() const { return {0, 25}; }
void TaskBar::resizeEvent(QResizeEvent*) {}

} // namespace rizeriveva::qt
