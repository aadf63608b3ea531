// Test main for suites that create widgets: one QApplication for the process.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/screen.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Sizes in points and millimetres become the same pixels on every machine.
    SetScreenPixelsPerInch(96);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
