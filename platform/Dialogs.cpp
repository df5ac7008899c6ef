#include "Dialogs.h"

#include "Application.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

void ShowMessage(const String& Text) {
    Application->Initialize();
    QMessageBox Box(QMessageBox::NoIcon, QString::fromStdString(Application->Title()),
                    QString::fromStdString(Text), QMessageBox::Ok);
    Box.setObjectName(QStringLiteral("ShowMessage"));
    Box.adjustSize();
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        Box.move(Screen->geometry().center() - Box.rect().center());
    Box.exec();
}
