#include "app/Application.h"

#include "core/Program.h"
#include "core/modMain.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/LinuxRegistry.h"
#include "platform/QtUserPrompts.h"

namespace sb::app {

int Run(QApplication& app) {
    platform::QtUserPrompts prompts;
    platform::DesktopUrlOpener urls;
    platform::LinuxRegistry registry;
    SystemClock clock;

    Program program;
    program.programFolder = QCoreApplication::applicationDirPath();
    program.arguments = app.arguments().mid(1);
    program.addresses = AddressSettings::FromBuildAndEnvironment();
    program.seams.prompts = &prompts;
    program.seams.urls = &urls;
    program.seams.registry = &registry;
    program.seams.clock = &clock;

    modMain::SettleStorageMode(program);
    modMain::SettleUserFiles(program);
    modMain::ReadClickActions(program);
    modMain::ReadAutoUpdateInterval(program);
    modMain::LoadKnownAlerts(program);
    modMain::WriteVersion(program);
    modMain::ReadDoubleClickTime(program);
    if (modMain::CountRun(program)) modMain::AskFirstRunQuestion(program);
    return app.exec();
}

}  // namespace sb::app
