#include <QApplication>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/EarlyStart.h"
#include "app/Translations.h"

int main(int argc, char** argv) {
    // Answered before QApplication, so --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const sb::app::CommandLineOutcome outcome = sb::app::ParseCommandLine(arguments);
    if (outcome.action != sb::app::CommandLineOutcome::Action::Run)
        return sb::app::ReportCommandLine(outcome);

    QApplication::setApplicationName("Stormbell Alerts");
    // Wayland's app_id and X11's class hint: the desktop groups the windows with the entry.
    QGuiApplication::setDesktopFileName("example.brightfold.StormbellAlerts");
    QApplication::setQuitOnLastWindowClosed(false);
    sb::app::EarlyStart early(arguments.mid(1));
    QApplication app(argc, argv);
    sb::app::InstallTranslations(app);
    return sb::app::Run(app, early);
}
