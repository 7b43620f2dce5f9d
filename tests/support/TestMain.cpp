/*
 * Runs tests that need no widgets, isolating the environment before QCoreApplication is built.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    sb::test::IsolateProcess();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Stormbell Alerts");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
