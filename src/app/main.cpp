/*
 * Settles the command line first; only a normal run creates the QApplication, installs the
 * translations before any window is made, and enters the program.
 */
#include <QApplication>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Translations.h"

int main(int argc, char** argv) {
    // Answered before QApplication, so --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const sb::app::CommandLineOutcome outcome = sb::app::ParseCommandLine(arguments);
    if (outcome.action != sb::app::CommandLineOutcome::Action::Run)
        return sb::app::ReportCommandLine(outcome);

    QApplication::setApplicationName("Stormbell Alerts");
    // The program lives in the tray, so closing a dialog must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication app(argc, argv);
    sb::app::InstallTranslations(app);
    return sb::app::Run(app);
}
