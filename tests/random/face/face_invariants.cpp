#include "face_invariants.h"

#include <rizeriveva/component/HZTaskBar.h>
#include <rizeriveva/controls/detail/ControlWidget.h>

#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include <algorithm>
#include <sstream>

using rizeriveva::RIZErivEva;

namespace {

std::string Text(const QString& Value) {
    return Value.toStdString();
}

std::string NameOf(FaceHost& Host, const QWidget* Window) {
    if (!Window)
        return "none";
    for (int K = 0; K < 2; ++K)
        if (Window == Host.Main(K))
            return "main window " + std::to_string(K);
    const HostWindow* Found = Host.AtAddress(Window);
    return Found && Found->Widget == Window ? "window " + std::to_string(Found->Id)
                                            : Text(Window->metaObject()->className());
}

// The window whose button is pressed now, as the user sees it: the application's active window,
// or the active subwindow of its area where it is a main window. Where no window is active, or
// the active one is minimized (a window manager would have taken the focus away), the bar
// cannot tell and Decided is false.
QWidget* ActiveWindowNow(FaceHost& Host, bool& Decided) {
    Decided = true;
    QWidget* Active = QApplication::activeWindow();
    if (!Active || Active->isMinimized()) {
        Decided = false;
        return nullptr;
    }
    // An area may call a hidden subwindow its active one, which the user cannot see, or one
    // taken out of it, which is a window of its own now: no window with a button is active then.
    for (int K = 0; K < 2; ++K)
        if (Active == Host.Main(K)) {
            QMdiSubWindow* Sub = Host.Area(K)->activeSubWindow();
            return Sub && Sub->isVisible() && Sub->mdiArea() == Host.Area(K) ? Sub : nullptr;
        }
    return Active;
}

} // namespace

FaceFigures& FaceFigures::operator+=(const FaceFigures& Other) {
    WindowsMade += Other.WindowsMade;
    Clicks += Other.Clicks;
    WarningBoxes += Other.WarningBoxes;
    MostButtons = std::max(MostButtons, Other.MostButtons);
    return *this;
}

FaceInvariants::FaceInvariants(FaceHost& Host, FaceModel& Model) : FHost(Host), FModel(Model) {
    FTitleProbe.winId();
    QObject::connect(Host.Bar(), &rizeriveva::qt::TaskBar::windowAdded, &FTitleProbe,
                     [this](QWidget* Window) { FModel.HeardAdded(Window); });
    QObject::connect(Host.Bar(), &rizeriveva::qt::TaskBar::windowRemoved, &FTitleProbe,
                     [this](QWidget* Window) { FModel.HeardRemoved(Window); });
    QObject::connect(Host.Bar(), &rizeriveva::qt::TaskBar::windowRestored, &FTitleProbe,
                     [this](QWidget* Window) {
                         const HostWindow* Found = FHost.AtAddress(Window);
                         if (Found && Found->Id == FRestoreId)
                             ++FRestoredHeard;
                     });
}

void FaceInvariants::BeforeEvent() {
    FRestoreId = 0;
    FRestoredHeard = 0;
}

void FaceInvariants::ExpectRestore(int Id) {
    FRestoreId = Id;
    ++FFigures.Clicks;
}

FaceFigures FaceInvariants::Figures() const {
    FaceFigures Figures = FFigures;
    Figures.WarningBoxes = FHost.WarningBoxes();
    return Figures;
}

QString FaceInvariants::ShownTitle(const QWidget& Window) {
    FTitleProbe.setWindowTitle(Window.windowTitle());
    FTitleProbe.setWindowModified(Window.isWindowModified());
    return FTitleProbe.windowHandle()->title();
}

std::string FaceInvariants::AfterEvent() {
    FFigures.MostButtons = std::max(FFigures.MostButtons, FHost.Bar()->count());
    if (FHost.WarningBoxes() != FModel.ExpectedBoxes())
        return "warning box: shown " + std::to_string(FHost.WarningBoxes()) + " times for " +
               std::to_string(FModel.ExpectedBoxes()) + " additions from the 255th window on";
    for (const auto& Check : {&FaceInvariants::CheckButtons, &FaceInvariants::CheckRestore,
                              &FaceInvariants::CheckPressed}) {
        std::string Fault = (this->*Check)();
        if (!Fault.empty())
            return Fault;
    }
    if (std::string Fault = CheckCaptions(); !Fault.empty())
        return Fault;
    return FModel.SignalFault();
}

std::string FaceInvariants::CheckButtons() const {
    const rizeriveva::qt::TaskBar* Bar = FHost.Bar();
    const std::vector<int>& Expected = FModel.Buttons();
    const int Count = Bar->count();
    if (FHost.Panel()->ButtonCount() != Count)
        return "buttons: count() is " + std::to_string(Count) + " but the bar shows " +
               std::to_string(FHost.Panel()->ButtonCount());
    // The first place where the bar and the rules part, and what stands there on each side.
    const int Longest = std::max(Count, static_cast<int>(Expected.size()));
    for (int K = 0; K < Longest; ++K) {
        QWidget* Shown = K < Count ? Bar->windowAt(K) : nullptr;
        const HostWindow* Wanted =
            K < static_cast<int>(Expected.size()) ? FHost.Find(Expected[K]) : nullptr;
        QWidget* WantedWidget = Wanted ? Wanted->Widget.data() : nullptr;
        if (Shown == WantedWidget && Shown && Bar->indexOf(Shown) == K)
            continue;
        return "buttons: " + std::to_string(Count) + " buttons for " +
               std::to_string(Expected.size()) + " windows; button " + std::to_string(K) + " is " +
               (Shown ? NameOf(FHost, Shown) : "missing") + ", expected " +
               (Wanted ? "window " + std::to_string(Wanted->Id) : "none") +
               (Shown && Bar->indexOf(Shown) != K
                    ? " (indexOf says " + std::to_string(Bar->indexOf(Shown)) + ")"
                    : "");
    }
    return {};
}

std::string FaceInvariants::CheckCaptions() {
    const RIZErivEva* Panel = FHost.Panel();
    for (int K = 0; K < Panel->ButtonCount(); ++K) {
        QWidget* Button = rizeriveva::detail::WidgetOf(Panel->Buttons(K));
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Button);
        const QString Caption = Accessible ? Accessible->text(QAccessible::Name) : QString();
        QWidget* Window = FHost.Bar()->windowAt(K);
        const QString Title = ShownTitle(*Window);
        if (Caption != Title)
            return "captions: button " + std::to_string(K) + " of " + NameOf(FHost, Window) +
                   " reads \"" + Text(Caption) + "\" for the title \"" + Text(Title) +
                   "\" (set as \"" + Text(Window->windowTitle()) + "\", modified " +
                   (Window->isWindowModified() ? "yes" : "no") + ")";
    }
    return {};
}

std::string FaceInvariants::CheckPressed() const {
    const RIZErivEva* Panel = FHost.Panel();
    std::vector<int> Down;
    for (int K = 0; K < Panel->ButtonCount(); ++K)
        if (Panel->Buttons(K)->Down())
            Down.push_back(K);
    if (Down.size() > 1)
        return "pressed: " + std::to_string(Down.size()) + " buttons are down";
    bool Decided = true;
    QWidget* Active = ActiveWindowNow(FHost, Decided);
    const int Pressed = Down.empty() ? -1 : Down.front();
    const rizeriveva::qt::TaskBar* Bar = FHost.Bar();
    const int Wanted = Active ? Bar->indexOf(Active) : -1;
    // activeWindow() names the window of the pressed button, or none.
    const int Named = Bar->activeWindow() ? Bar->indexOf(Bar->activeWindow()) : -1;
    if (Named != Pressed)
        return "pressed: button " + std::to_string(Pressed) + " is down, but activeWindow() is " +
               NameOf(FHost, Bar->activeWindow()) + " (its button " + std::to_string(Named) + ")";
    if (Decided && Pressed == Wanted)
        return {};
    // Qt's area activates a subwindow added or shown while another window has the focus, and
    // calls it active from then on: in the area's sense it is, and its button may be pressed.
    const auto* PressedSub =
        Pressed >= 0 ? qobject_cast<const QMdiSubWindow*>(Bar->windowAt(Pressed)) : nullptr;
    if (PressedSub && PressedSub->mdiArea() &&
        PressedSub->mdiArea()->activeSubWindow() == PressedSub &&
        PressedSub->window() != QApplication::activeWindow())
        return {};
    // When no window is active, or the active one has no button, the button of the registered
    // window active last stays pressed.
    const int LastActive = Bar->activeWindow() ? Bar->indexOf(Bar->activeWindow()) : -1;
    if ((!Decided || Wanted == -1) && (Pressed == -1 || Pressed == LastActive))
        return {};
    return "pressed: the active window is " + NameOf(FHost, Active) + " (its button " +
           std::to_string(Wanted) + ") but the button down is " + std::to_string(Pressed) +
           (Pressed >= 0 ? " of " + NameOf(FHost, Bar->windowAt(Pressed)) : "") +
           "; the application's active window is " + NameOf(FHost, QApplication::activeWindow());
}

std::string FaceInvariants::CheckRestore() const {
    if (!FRestoreId)
        return {};
    const HostWindow* Window = FHost.Find(FRestoreId);
    if (!Window || !Window->Widget)
        return {};
    QWidget* Widget = Window->Widget;
    const std::string Name = "window " + std::to_string(FRestoreId);
    if (FRestoredHeard != 1)
        return "restore: a click on the button of " + Name + " emitted windowRestored " +
               std::to_string(FRestoredHeard) + " times";
    if (!Widget->isVisible() || Widget->isMinimized())
        return "restore: a click on its button left " + Name +
               (Widget->isMinimized() ? " minimized" : " hidden");
    // An area keeps a maximized mode of its own, partly where nobody can ask it (a maximized
    // subwindow closed, or switched away from), and shows the subwindow it activates next
    // maximized: a subwindow's maximized state is its area's to decide.
    auto* Sub = qobject_cast<QMdiSubWindow*>(Widget);
    if (Widget->isMaximized() && !(Sub && Sub->mdiArea()))
        return "restore: a click on its button left " + Name + " maximized";
    QWidget* Holder = Widget->window();
    if (!Holder->isVisible() || Holder->isMinimized())
        return "restore: a click on the button of " + Name + " left its " + NameOf(FHost, Holder) +
               (Holder->isMinimized() ? " minimized" : " hidden");
    if (QApplication::activeWindow() != Holder)
        return "restore: a click on the button of " + Name + " left " +
               NameOf(FHost, QApplication::activeWindow()) + " the active window";
    if (Sub && Sub->mdiArea() && Sub->mdiArea()->activeSubWindow() != Sub)
        return "restore: a click on the button of " + Name + " left " +
               NameOf(FHost, Sub->mdiArea()->activeSubWindow()) +
               " the active subwindow of its area";
    return {};
}

std::string DescribeFaceHost(FaceHost& Host) {
    std::ostringstream Out;
    const RIZErivEva* Panel = Host.Panel();
    Out << "buttons";
    if (Panel->ButtonCount() > 24)
        Out << " (" << Panel->ButtonCount() << ", the last 12)";
    for (int K = Panel->ButtonCount() > 24 ? Panel->ButtonCount() - 12 : 0;
         K < Panel->ButtonCount(); ++K)
        Out << " [" << NameOf(Host, Host.Bar()->windowAt(K))
            << (Panel->Buttons(K)->Down() ? " down" : "") << "]";
    Out << "; active " << NameOf(Host, QApplication::activeWindow());
    for (int K = 0; K < 2; ++K)
        if (Host.Area(K))
            Out << ", area " << K << " active " << NameOf(Host, Host.Area(K)->activeSubWindow());
    const std::vector<HostWindow*> Live = Host.LiveWindows();
    Out << "; windows";
    if (Live.size() > 24)
        Out << " (" << Live.size() << ", the last 12)";
    for (const HostWindow* Window :
         std::vector<HostWindow*>(Live.size() > 24 ? Live.end() - 12 : Live.begin(), Live.end())) {
        const QWidget* Widget = Window->Widget;
        Out << " " << Window->Id << (Window->Main >= 0 ? "s" : "t")
            << (Widget->isHidden()      ? "-hidden"
                : Widget->isMinimized() ? "-min"
                : Widget->isMaximized() ? "-max"
                                        : "");
    }
    return Out.str();
}
