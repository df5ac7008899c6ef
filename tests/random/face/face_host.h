#pragma once

// A plain Qt host program of the task bar's Qt face, as a Qt programmer writes one: a main
// window with an MDI area and the bar under it, windows of its own registered with addWindow,
// and now and then a second main window whose area is attached to the same bar. Its documents
// may refuse to close, and it shows Qt's warnings in a message box. It knows each window it
// made by a number of its own, which outlives the window's address.

#include <rizeriveva/qt/TaskBar.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rizeriveva {
class RIZErivEva;
}

struct HostWindow {
    int Id = 0;
    QPointer<QWidget> Widget; // the QMdiSubWindow for a subwindow
    QWidget* Address = nullptr;
    // The main window (0 or 1) whose area holds it; -1 for a window of its own.
    int Main = -1;
    int Traits = 0;
    QWidget* Inner = nullptr; // the document inside a subwindow
};

class FaceHost {
public:
    FaceHost();
    ~FaceHost();
    FaceHost(const FaceHost&) = delete;
    FaceHost& operator=(const FaceHost&) = delete;

    rizeriveva::qt::TaskBar* Bar() const { return FBar; }
    // The component under the face, whose buttons the user sees.
    rizeriveva::RIZErivEva* Panel() const;
    QMainWindow* Main(int Index) const;
    QMdiArea* Area(int Index) const;
    // The main window whose area holds Area, or -1.
    int MainOf(const QMdiArea* Area) const;

    // A new document, registered as its traits say. For a subwindow, the area must exist.
    HostWindow& AddSubWindow(int Main, int Traits);
    HostWindow& AddTopLevel(int Traits);
    // Made with Subs subwindows, then attached; false when there is one already.
    bool NewSecondMain(int Subs, const std::function<void(HostWindow&)>& Made);
    void DeleteSecondMain();
    // Taken out of its area: from now on a window of its own, hidden.
    void TakeOutOfArea(HostWindow& Window);

    // The host's windows that still live, in the order they were made.
    std::vector<HostWindow*> LiveWindows();
    HostWindow* Find(int Id);
    // The number the next window made will get.
    int NextId() const { return FNextId; }
    // The window that was at Address when it was last told of; null for none of the host's.
    HostWindow* AtAddress(const QWidget* Address);

    // What the host's message box does with the bar's warning, while it is open; the box is
    // answered after it. Runs for every warning of the bar's.
    std::function<void()> OnWarningBox;
    int WarningBoxes() const { return FBoxes; }

private:
    void MakeSecondMain();
    HostWindow& Record(QWidget* Widget, int Main, int Traits, QWidget* Inner);
    static void ShowWarning(QtMsgType Type, const QMessageLogContext& Context, const QString& Text);

    std::unique_ptr<QMainWindow> FMains[2];
    QMdiArea* FAreas[2] = {nullptr, nullptr};
    rizeriveva::qt::TaskBar* FBar = nullptr;
    std::vector<std::unique_ptr<HostWindow>> FWindows;
    std::unordered_map<const QWidget*, HostWindow*> FAtAddress;
    int FNextId = 1;
    int FBoxes = 0;
    bool FInBox = false;
    QtMessageHandler FPreviousHandler = nullptr;
    static FaceHost* Current;
};
