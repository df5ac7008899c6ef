// The Qt face's tests run as a host program does: on a plain QApplication of their own, which
// our layer never set up.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Host Program"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
