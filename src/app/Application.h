#pragma once
#include <QApplication>

namespace sb::app {

class EarlyStart;

// Makes the Program with the real platform services, runs Main (with the checks that early
// began) and the message loop.
int Run(QApplication& app, EarlyStart& early);

}  // namespace sb::app
