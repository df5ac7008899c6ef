#include <rizeriveva/controls/detail/WidgetNursery.h>

#include <QApplication>
#include <QWidget>

namespace rizeriveva::detail {

QWidget* WidgetNursery() {
    // Never destroyed: the widgets in it belong to their controls, which may outlive the
    // application, and Qt would delete them with it. It never shows, so it has no window.
    static QWidget* Nursery = nullptr;
    static const QCoreApplication* MadeFor = nullptr;
    if (!qApp)
        return nullptr;
    if (MadeFor != qApp) {
        Nursery = new QWidget;
        Nursery->setObjectName(QStringLiteral("rizeriveva-widget-nursery"));
        MadeFor = qApp;
    }
    return Nursery;
}

} // namespace rizeriveva::detail
