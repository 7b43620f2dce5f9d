/*
 * Runs widget tests, isolating the environment first because QApplication picks its platform
 * plugin from it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    sb::test::IsolateProcess();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Stormbell Alerts");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
