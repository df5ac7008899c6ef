/*
 * Runs a small Qt program around the task bar, so that windows can be made, taken out and
 * destroyed while the bar follows them. Making a window leaves a HostWindow record that stays
 * until the host goes, while the QPointer in it clears once the widget is destroyed. Qt's messages
 * pass through ShowWarning, which turns the bar's crowding warning into a modal box, and that
 * box's nested event loop runs OnWarningBox. Code that calls into the bar must therefore expect
 * windows to vanish before the call returns.
 */
#include "face_host.h"

#include "face_event.h"

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/controls/detail/WidgetRegistry.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A document whose closing its user may cancel.
class HostDocument final : public QPlainTextEdit {
public:
    explicit HostDocument(bool RefusesClose) : FRefusesClose(RefusesClose) {}

protected:
    void closeEvent(QCloseEvent* Event) override {
        if (FRefusesClose)
            Event->ignore();
        else
            QPlainTextEdit::closeEvent(Event);
    }

private:
    bool FRefusesClose;
};

// Matched as a part of the message, so text around it does no harm.
const QString BarWarning = QStringLiteral("too many windows to display taskbar button");

} // namespace

// Qt's message handler is a plain function without user data, so ShowWarning finds its host
// through this pointer, which has room for one host at a time.
FaceHost* FaceHost::Current = nullptr;

FaceHost::FaceHost() {
    FMains[0] = std::make_unique<QMainWindow>();
    auto* Central = new QWidget;
    auto* Column = new QVBoxLayout(Central);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    FAreas[0] = new QMdiArea;
    FBar = new rizeriveva::qt::TaskBar;
    Column->addWidget(FAreas[0]);
    Column->addWidget(FBar);
    FMains[0]->setCentralWidget(Central);
    FMains[0]->setWindowTitle(QStringLiteral("Host"));
    FMains[0]->setGeometry(0, 0, 1000, 600);
    FBar->attachMdiArea(FAreas[0]);
    FMains[0]->show();
    FMains[0]->activateWindow();
    Current = this;
    FPreviousHandler = qInstallMessageHandler(ShowWarning);
}

FaceHost::~FaceHost() {
    // The earlier handler goes back before Current is cleared, because ShowWarning drops messages
    // when it finds no host.
    qInstallMessageHandler(FPreviousHandler);
    Current = nullptr;
    // The windows of their own first, then the main windows with the bar and the areas.
    for (const std::unique_ptr<HostWindow>& Window : FWindows)
        if (Window->Widget && Window->Widget->isWindow())
            delete Window->Widget.data();
    // The second main window goes first, while the bar, which lives in the first one, still exists
    // to see the attached area disappear.
    FMains[1].reset();
    FMains[0].reset();
}

void FaceHost::ShowWarning(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    FaceHost* Host = Current;
    if (!Host || Type != QtWarningMsg || !Text.contains(BarWarning)) {
        if (Host && Host->FPreviousHandler)
            Host->FPreviousHandler(Type, Context, Text);
        return;
    }
    // Counted before the test below: a warning raised while the box is open raises the count but
    // opens no second box, and OnWarningBox does not run for it.
    ++Host->FBoxes;
    if (Host->FInBox)
        return;
    // Shown as the host shows any warning: a modal box with its own loop, in which the host's
    // timers go on running.
    Host->FInBox = true;
    QMessageBox Box(QMessageBox::Warning, QStringLiteral("Host"), Text, QMessageBox::Ok);
    // The timer cannot fire before exec() starts its loop, so OnWarningBox runs with the box open,
    // and accept() then ends exec(). With the box as context, the call is dropped if the box is
    // gone.
    QTimer::singleShot(0, &Box, [Host, &Box] {
        if (Host->OnWarningBox)
            Host->OnWarningBox();
        Box.accept();
    });
    Box.exec();
    Host->FInBox = false;
}

rizeriveva::RIZErivEva* FaceHost::Panel() const {
    for (QWidget* Child : FBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* Panel =
                dynamic_cast<rizeriveva::RIZErivEva*>(rizeriveva::detail::ControlOf(Child)))
            return Panel;
    return nullptr;
}

QMainWindow* FaceHost::Main(int Index) const {
    return FMains[Index % 2].get();
}

// FMains decides whether there is an area: FAreas[1] keeps its old address after DeleteSecondMain,
// so it must not be used without this test.
QMdiArea* FaceHost::Area(int Index) const {
    return FMains[Index % 2] ? FAreas[Index % 2] : nullptr;
}

int FaceHost::MainOf(const QMdiArea* Area) const {
    for (int K = 0; K < 2; ++K)
        if (Area && FMains[K] && FAreas[K] == Area)
            return K;
    return -1;
}

// Records are held by pointer and not erased while the host lives, so the reference returned stays
// good when FWindows grows or the widget dies. Ids start at 1, which leaves 0 free to mean no
// window.
HostWindow& FaceHost::Record(QWidget* Widget, int Main, int Traits, QWidget* Inner) {
    FWindows.push_back(std::make_unique<HostWindow>());
    HostWindow& Window = *FWindows.back();
    Window.Id = FNextId++;
    Window.Widget = Widget;
    Window.Address = Widget;
    Window.Main = Main;
    Window.Traits = Traits;
    Window.Inner = Inner;
    Widget->setObjectName(QStringLiteral("window %1").arg(Window.Id));
    // A new window may stand where a destroyed one stood.
    FAtAddress[Widget] = &Window;
    return Window;
}

HostWindow& FaceHost::AddSubWindow(int Main, int Traits) {
    auto* Document = new HostDocument(Traits & RefusesClose);
    QMdiSubWindow* Sub = FAreas[Main]->addSubWindow(Document);
    // A subwindow that addSubWindow wraps around a widget deletes itself on close by default,
    // while a plain top-level widget does not. That is why this test is the reverse of the one in
    // AddTopLevel.
    if (Traits & KeptOnClose)
        Sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // Recorded before show(), so that AtAddress can already name the window for whatever showing
    // it sets off.
    HostWindow& Window = Record(Sub, Main, Traits, Document);
    Sub->setWindowTitle(QStringLiteral("Document %1").arg(Window.Id));
    Sub->resize(220, 140);
    if (!(Traits & RegisteredHidden))
        Sub->show();
    return Window;
}

HostWindow& FaceHost::AddTopLevel(int Traits) {
    auto* Document = new HostDocument(Traits & RefusesClose);
    if (!(Traits & KeptOnClose))
        Document->setAttribute(Qt::WA_DeleteOnClose);
    HostWindow& Window = Record(Document, -1, Traits, nullptr);
    Document->setWindowTitle(QStringLiteral("Window %1").arg(Window.Id));
    // Placed to the right of the first main window, which is 1000 wide, and staggered by Id:
    // window 25 lands at x = 1010 + 10 * 5 = 1060 and y = 10 * 25 = 250.
    Document->setGeometry(1010 + 10 * (Window.Id % 20), 10 * (Window.Id % 30), 240, 160);
    // addWindow may raise the crowding warning, and OnWarningBox may destroy the document before
    // the call returns, so it is shown afterwards only if it still lives.
    const QPointer<QWidget> Alive(Document);
    if (Traits & RegisteredHidden) {
        FBar->addWindow(Document);
        if (Alive)
            Document->show();
    } else {
        Document->show();
        FBar->addWindow(Document);
    }
    return Window;
}

void FaceHost::MakeSecondMain() {
    FMains[1] = std::make_unique<QMainWindow>();
    FAreas[1] = new QMdiArea;
    FMains[1]->setCentralWidget(FAreas[1]);
    FMains[1]->setWindowTitle(QStringLiteral("Second"));
    FMains[1]->setGeometry(100, 650, 700, 400);
    FMains[1]->show();
}

bool FaceHost::NewSecondMain(int Subs, const std::function<void(HostWindow&)>& Made) {
    if (FMains[1])
        return false;
    MakeSecondMain();
    // The subwindows exist, and Made has been told of them, before the bar is given the area, so
    // this covers attaching an area that is already filled.
    for (int K = 0; K < Subs; ++K)
        Made(AddSubWindow(1, 0));
    const QPointer<QMdiArea> Area(FAreas[1]);
    FBar->attachMdiArea(FAreas[1]);
    return true;
}

void FaceHost::DeleteSecondMain() {
    // The area and its subwindows die with their main window. Their records remain with a null
    // Widget.
    FMains[1].reset();
}

void FaceHost::TakeOutOfArea(HostWindow& Window) {
    auto* Sub = qobject_cast<QMdiSubWindow*>(Window.Widget.data());
    if (!Sub || !Sub->mdiArea())
        return;
    // Qt leaves the removed subwindow without a parent, so it no longer dies with the area, and
    // the destructor deletes it as a window of its own.
    Sub->mdiArea()->removeSubWindow(Sub);
    Window.Main = -1;
}

std::vector<HostWindow*> FaceHost::LiveWindows() {
    std::vector<HostWindow*> Live;
    for (const std::unique_ptr<HostWindow>& Window : FWindows)
        if (Window->Widget)
            Live.push_back(Window.get());
    return Live;
}

// Also finds windows already destroyed, so callers must test Widget before using it.
HostWindow* FaceHost::Find(int Id) {
    for (const std::unique_ptr<HostWindow>& Window : FWindows)
        if (Window->Id == Id)
            return Window.get();
    return nullptr;
}

// The record may belong to a destroyed window. Compare its Widget with the address where a live
// one is needed.
HostWindow* FaceHost::AtAddress(const QWidget* Address) {
    const auto Found = FAtAddress.find(Address);
    return Found == FAtAddress.end() ? nullptr : Found->second;
}
