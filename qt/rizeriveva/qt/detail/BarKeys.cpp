#include <rizeriveva/qt/detail/BarKeys.h>

#include <rizeriveva/hosting/Hosting.h>

#include <QEvent>
#include <QKeySequence>
#include <QWidget>

#include <algorithm>

namespace rizeriveva::qt::detail {

BarKeys::BarKeys(RIZErivEva& Bar, const WindowForms& Forms, QWidget& Face)
    : FBar(Bar), FForms(Forms), FFace(Face),
      FKeys([this](int Index) { KeyPressed(Index); }, [this] { BringHome(); }) {
    // Its window holds the buttons' own keys: the other windows' keys follow where it stands.
    Face.installEventFilter(this);
}

bool BarKeys::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == &FFace &&
        (Event->type() == QEvent::ParentChange || Event->type() == QEvent::Show))
        RunAtQtEntry([this] { Place(); });
    return false;
}

std::vector<QWidget*> BarKeys::KeyWindows() const {
    std::vector<QWidget*> Windows;
    const QWidget* Own = FFace.window();
    for (int K = 0; K < FBar.ButtonCount(); ++K) {
        const WindowForms::Registered* Found = FForms.Find(FBar.Buttons(K)->Form());
        // A subwindow's keys are those of the window that holds its area.
        QWidget* Window = Found && Found->Live ? Found->Live->window() : nullptr;
        if (Window && Window != Own)
            Windows.push_back(Window);
    }
    std::sort(Windows.begin(), Windows.end());
    Windows.erase(std::unique(Windows.begin(), Windows.end()), Windows.end());
    return Windows;
}

void BarKeys::Place() {
    std::vector<QKeySequence> ButtonKeys;
    for (int K = 0; K < FBar.ButtonCount(); ++K) {
        const TShortCut Key = FBar.Buttons(K)->ShortCut();
        if (Key == scNone)
            break; // only the first buttons have keys
        ButtonKeys.push_back(KeySequenceOf(Key));
    }
    // Alt+0 leads back: the digits stay one scheme, and programs and window managers rarely
    // take Alt+0, as Alt+` switches windows on some desktops.
    const QKeySequence Home =
        FBar.ButtonKeys() ? QKeySequence(Qt::ALT | Qt::Key_0) : QKeySequence();
    FKeys.Place(KeyWindows(), Home, ButtonKeys);
}

void BarKeys::KeyPressed(int Index) {
    RunAtQtEntry([&] {
        if (Index < FBar.ButtonCount())
            FBar.Buttons(Index)->KeyClick();
    });
}

void BarKeys::BringHome() {
    QWidget* Holder = FFace.window();
    // A window hidden is closed or not shown yet: the program decides when it shows.
    if (!Holder->isVisible())
        return;
    if (Holder->isMinimized())
        Holder->setWindowState(Holder->windowState() & ~Qt::WindowMinimized);
    Holder->raise();
    Holder->activateWindow();
}

} // namespace rizeriveva::qt::detail
