#include <rizeriveva/app/detail/WindowingApplication.h>

#include <gtest/gtest.h>

using namespace rizeriveva;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("RIZ_SOURCE_DIR"))
        qputenv("RIZ_SOURCE_DIR", RIZ_SOURCE_DIR);
    // The layer's own windowing application, so that tests meet the same event boundary as
    // programs do.
    detail::WindowingApplication App;
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
