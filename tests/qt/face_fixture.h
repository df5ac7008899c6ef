#pragma once

// A host program's main window with an MDI area and the bar below it, as a Qt programmer
// builds one, and ways to reach the bar's buttons as a user does.

#include <rizeriveva/qt/TaskBar.h>

#include <QAbstractButton>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QVBoxLayout>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>

namespace rizeriveva {
class THZTaskButton;
}

// The warnings that reach Qt's message handler while it lives; they show nowhere else.
class WarningLog {
public:
    WarningLog();
    ~WarningLog();
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    // How many of them hold Part.
    int Count(const QString& Part) const;

    QStringList Texts;

private:
    QtMessageHandler FBefore;
};

class FaceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A subwindow of the area holding a text field, titled Title, shown.
    QMdiSubWindow* NewSubWindow(const QString& Title);
    // A top-level window of the host's own, titled Title, shown.
    QWidget* NewTopLevel(const QString& Title);

    // The button widget in slot Index, and its caption as the bar shows it and assistive tools
    // read it.
    QWidget* ButtonWidget(int Index) const;
    QString Caption(int Index) const;
    rizeriveva::THZTaskButton* TaskButton(int Index) const;
    // The keys that assistive tools announce for the button in slot Index.
    QStringList KeysOf(int Index) const;
    bool Down(int Index) const;
    void ClickButton(int Index);
    // Handles what is queued, as the event loop would.
    static void Settle();

    std::unique_ptr<QMainWindow> Host;
    QMdiArea* Area = nullptr;
    rizeriveva::qt::TaskBar* Bar = nullptr;
    std::vector<std::unique_ptr<QWidget>> TopLevels;
};
