#pragma once
#include <QApplication>

namespace sb::app {

// Makes the Program with the real platform services, runs Main and the message loop.
int Run(QApplication& app);

}  // namespace sb::app
