#include <rizeriveva/app/Dialogs.h>

#include <rizeriveva/app/Application.h>

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace rizeriveva {

namespace {

// The box settles its size only as it is shown; it is centred then.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* Event) override {
        QMessageBox::showEvent(Event);
        if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
            const QSize Outer = frameGeometry().size();
            move(Screen->geometry().center() - QPoint(Outer.width() / 2, Outer.height() / 2));
        }
    }
};

void RunMessageBox(QMessageBox::Icon Icon, const String& Text, const QString& Name) {
    // A box needs the windowing system's application and nothing else: a Qt program that only
    // hosts our controls keeps its application as it is (its quitting when the last window
    // closes among them).
    if (!QCoreApplication::instance())
        Application->Initialize();
    CentredMessageBox Box(Icon, QString::fromStdString(Application->Title()),
                          QString::fromStdString(Text), QMessageBox::Ok);
    Box.setObjectName(Name);
    Box.exec();
}

} // namespace

void ShowMessage(const String& Text) {
    RunMessageBox(QMessageBox::NoIcon, Text, QStringLiteral("ShowMessage"));
}

void ShowErrorMessage(const String& Text) {
    String Sentence = Text.empty() ? String("An error occurred") : Text;
    if (Sentence.back() != '.')
        Sentence += '.';
    RunMessageBox(QMessageBox::Critical, Sentence, QStringLiteral("ShowException"));
}

} // namespace rizeriveva
