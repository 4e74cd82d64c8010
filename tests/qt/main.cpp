// The Qt front end's tests run in one QApplication, on the offscreen platform unless the caller
// chose another (an Xvfb display, to watch them), with heap figures that the soak can read.
#include "exact_heap.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qttest::restartWithExactHeapFigures(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
