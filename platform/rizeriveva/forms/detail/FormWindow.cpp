#include <rizeriveva/forms/detail/FormWindow.h>

#include <QIcon>
#include <QString>
#include <QWidget>

namespace rizeriveva::detail {

// What every role does with its window once it has one.

void FormWindow::Hide() {
    if (QWidget* Shown = Window())
        Shown->hide();
}

void FormWindow::ApplyState(TWindowState State) {
    QWidget* Shown = Window();
    if (!Shown)
        return;
    switch (State) {
    case wsNormal:
        if (Shown->isMinimized() || Shown->isMaximized())
            Shown->showNormal();
        break;
    case wsMinimized:
        Shown->showMinimized();
        break;
    case wsMaximized:
        Shown->showMaximized();
        break;
    }
}

TWindowState FormWindow::State() const {
    const QWidget* Shown = Window();
    if (!Shown)
        return wsNormal;
    return Shown->isMinimized() ? wsMinimized : Shown->isMaximized() ? wsMaximized : wsNormal;
}

void FormWindow::SetTitle(const QString& Title) {
    if (QWidget* Shown = Window())
        Shown->setWindowTitle(Title);
}

void FormWindow::SetIcon(const QIcon& Icon) {
    if (QWidget* Shown = Window())
        Shown->setWindowIcon(Icon);
}

} // namespace rizeriveva::detail
