#include "face_fixture.h"

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/controls/detail/ControlWidget.h>
#include <rizeriveva/controls/detail/WidgetRegistry.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

using namespace rizeriveva;

namespace {

// The task buttons of a bar, from the left.
std::vector<THZTaskButton*> ButtonsOf(const QWidget* Bar) {
    std::vector<std::pair<int, THZTaskButton*>> Found;
    for (QWidget* Child : Bar->findChildren<QWidget*>())
        if (auto* Button = dynamic_cast<THZTaskButton*>(detail::ControlOf(Child));
            Button && detail::WidgetOf(Button) == Child)
            Found.emplace_back(Child->x(), Button);
    std::sort(Found.begin(), Found.end(),
              [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<THZTaskButton*> Buttons;
    for (const auto& [X, Button] : Found)
        Buttons.push_back(Button);
    return Buttons;
}

WarningLog* CurrentLog = nullptr;

void LogWarning(QtMsgType Type, const QMessageLogContext&, const QString& Text) {
    if (CurrentLog && Type == QtWarningMsg)
        CurrentLog->Texts << Text;
}

} // namespace

WarningLog::WarningLog() : FBefore(qInstallMessageHandler(LogWarning)) {
    CurrentLog = this;
}

WarningLog::~WarningLog() {
    CurrentLog = nullptr;
    qInstallMessageHandler(FBefore);
}

int WarningLog::Count(const QString& Part) const {
    return static_cast<int>(std::count_if(
        Texts.begin(), Texts.end(), [&](const QString& Text) { return Text.contains(Part); }));
}

void FaceTest::SetUp() {
    Host = std::make_unique<QMainWindow>();
    auto* Central = new QWidget;
    auto* Layout = new QVBoxLayout(Central);
    Layout->setContentsMargins(0, 0, 0, 0);
    Area = new QMdiArea;
    Bar = new rizeriveva::qt::TaskBar;
    Layout->addWidget(Area);
    Layout->addWidget(Bar);
    Host->setCentralWidget(Central);
    Host->resize(900, 500);
    Host->show();
    QApplication::setActiveWindow(Host.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Host.get()));
}

void FaceTest::TearDown() {
    TopLevels.clear();
    Host.reset();
    Settle();
}

QMdiSubWindow* FaceTest::NewSubWindow(const QString& Title) {
    auto* Edit = new QPlainTextEdit;
    Edit->setWindowTitle(Title);
    QMdiSubWindow* Sub = Area->addSubWindow(Edit);
    Sub->show();
    Settle();
    return Sub;
}

QWidget* FaceTest::NewTopLevel(const QString& Title) {
    TopLevels.push_back(std::make_unique<QWidget>());
    QWidget* Window = TopLevels.back().get();
    Window->setWindowTitle(Title);
    Window->resize(200, 150);
    Window->show();
    Settle();
    return Window;
}

QWidget* FaceTest::ButtonWidget(int Index) const {
    const auto Buttons = ButtonsOf(Bar);
    return Index < static_cast<int>(Buttons.size()) ? detail::WidgetOf(Buttons[Index]) : nullptr;
}

QString FaceTest::Caption(int Index) const {
    QAccessibleInterface* Button = QAccessible::queryAccessibleInterface(ButtonWidget(Index));
    return Button ? Button->text(QAccessible::Name) : QString();
}

QStringList FaceTest::KeysOf(int Index) const {
    QAccessibleInterface* Button = QAccessible::queryAccessibleInterface(ButtonWidget(Index));
    QAccessibleActionInterface* Actions = Button ? Button->actionInterface() : nullptr;
    return Actions ? Actions->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                   : QStringList();
}

THZTaskButton* FaceTest::TaskButton(int Index) const {
    return ButtonsOf(Bar).at(Index);
}

bool FaceTest::Down(int Index) const {
    return ButtonsOf(Bar).at(Index)->Down();
}

void FaceTest::ClickButton(int Index) {
    QTest::mouseClick(ButtonWidget(Index), Qt::LeftButton);
    Settle();
}

void FaceTest::Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::processEvents();
}
