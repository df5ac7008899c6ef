/*
 * Shows a modal message box with one OK button, centred on the primary screen, and returns when
 * the user dismisses it.
 */
#include "Dialogs.h"

#include "Application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// The box settles its size only as it is shown; it is centred then.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Event) override {
        QMessageBox::showEvent(Event);
        if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
            // The frame counts too: a 300 by 120 window on a 1920 by 1080 screen, centre (959,
            // 539), goes to (809, 479).
            const QSize Outer = frameGeometry().size();
            move(Screen->geometry().center() - QPoint(Outer.width() / 2, Outer.height() / 2));
        }
    }
};

} // namespace

void ShowMessage(const String& Text) {
    Application->Initialize();
    CentredMessageBox Box(QMessageBox::NoIcon, QString::fromStdString(Application->Title()),
                          QString::fromStdString(Text), QMessageBox::Ok);
    Box.setObjectName(QStringLiteral("ShowMessage"));
    Box.exec();
}
