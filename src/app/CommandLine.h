#pragma once
#include <QString>
#include <QStringList>

namespace sb::app {

// What the command line asks for before any window, lock or setting is touched.
struct CommandLineOutcome {
    enum class Action { Run, PrintHelp, PrintVersion, Refuse };
    Action action = Action::Run;
    QString text;  // what to print: the help, the version or the error
};

// The exit code of a refused command line (EX_USAGE).
inline constexpr int kUsageExitCode = 64;

// arguments include the program name, as QCoreApplication::arguments() gives them.
// Any argument holding "-i" passes untouched: the storage mode reads it as a substring.
CommandLineOutcome ParseCommandLine(const QStringList& arguments);

// Prints the outcome's text (errors to standard error) and gives the exit code.
int ReportCommandLine(const CommandLineOutcome& outcome);

}  // namespace sb::app
