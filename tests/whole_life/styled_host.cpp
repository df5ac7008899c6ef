// A small host program of plain Qt for the whole-life tests: an MDI area with three documents,
// and under it, for the same documents, a QTabBar, a row of checkable auto-raising QToolButtons
// as wide and high as the bar's buttons, and the bar, the last document active in each. With
// --dark, a dark palette; the style is Qt's own -style option. Once the rows are laid out and
// painted it writes where they stand on the screen, its sign of being ready:
//   tools X Y WIDTH HEIGHT
//   face X Y WIDTH HEIGHT
#include <rizeriveva/qt/TaskBar.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

QPalette DarkPalette() {
    QPalette Dark(QColor(45, 45, 48), QColor(30, 30, 30));
    for (QPalette::ColorRole Role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        Dark.setColor(Role, QColor(230, 230, 230));
    return Dark;
}

void PrintRow(const char* Name, const QWidget& Row, int Width) {
    const QPoint At = Row.mapToGlobal(QPoint(0, 0));
    std::printf("%s %d %d %d %d\n", Name, At.x(), At.y(), Width, Row.height());
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    if (QApplication::arguments().contains(QStringLiteral("--dark")))
        QApplication::setPalette(DarkPalette());

    QWidget Main;
    Main.setWindowTitle(QStringLiteral("Styled Host"));
    auto* Column = new QVBoxLayout(&Main);
    Column->setContentsMargins(0, 0, 0, 0);
    auto* Area = new QMdiArea;
    auto* Tabs = new QTabBar;
    auto* Tools = new QWidget;
    auto* ToolRow = new QHBoxLayout(Tools);
    ToolRow->setContentsMargins(0, 0, 0, 0);
    ToolRow->setSpacing(0);
    auto* Bar = new rizeriveva::qt::TaskBar;
    // Narrow enough for three on a screen of twice the scale.
    Bar->setButtonWidth(160);
    Column->addWidget(Area, 1);
    Column->addWidget(Tabs);
    Column->addWidget(Tools);
    Column->addWidget(Bar);

    const QIcon Icon = App.style()->standardIcon(QStyle::SP_FileIcon);
    const QStringList Titles{QStringLiteral("notes.txt"), QStringLiteral("todo.txt"),
                             QStringLiteral("letter.txt")};
    QMdiSubWindow* Last = nullptr;
    for (const QString& Title : Titles) {
        auto* Edit = new QPlainTextEdit;
        Edit->setWindowTitle(Title);
        Edit->setWindowIcon(Icon);
        Last = Area->addSubWindow(Edit);
        Last->show();
        Tabs->addTab(Icon, Title);
        auto* Tool = new QToolButton;
        Tool->setIcon(Icon);
        Tool->setIconSize(QSize(16, 16));
        Tool->setText(Title);
        Tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        Tool->setAutoRaise(Bar->flatButtons());
        Tool->setCheckable(true);
        Tool->setAutoExclusive(true);
        Tool->setFixedSize(Bar->buttonWidth(), Bar->sizeHint().height());
        ToolRow->addWidget(Tool);
    }
    ToolRow->addStretch(1);
    Bar->attachMdiArea(Area);
    Area->setActiveSubWindow(Last);
    Tabs->setCurrentIndex(static_cast<int>(Titles.size()) - 1);
    Tools->findChildren<QToolButton*>().last()->setChecked(true);

    Main.resize(Main.screen()->availableGeometry().size().boundedTo(QSize(800, 500)));
    Main.show();
    QTimer::singleShot(500, &Main, [&] {
        // Both rows whole: the buttons and the room beside them.
        const int Width = Bar->width();
        PrintRow("tools", *Tools, Width);
        PrintRow("face", *Bar, Width);
        std::fflush(stdout);
    });
    return App.exec();
}
