/*
 * Decides from the raw arguments whether to start the program, print a text or refuse, and leaves
 * the printing to a separate step. ParseCommandLine drops the words that hold "-i", then gives the
 * rest to a parser that knows the help and version options and, hidden from the help, Qt's own,
 * which would otherwise be refused as unknown. The caller's list is not changed, so the storage
 * words and Qt options still reach the code that acts on them.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <cstdio>

#include "config/BuildConfig.h"

namespace sb::app {
namespace {

const QString kProgramName = QStringLiteral("stormbell-alerts");

// Options QApplication takes for itself; they reach it untouched.
const QStringList kQtValueOptions = {"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qwindowgeometry",
                                     "geometry",
                                     "qwindowicon",
                                     "qwindowtitle",
                                     "title",
                                     "style",
                                     "stylesheet",
                                     "display",
                                     "name",
                                     "session",
                                     "qmljsdebugger"};
// These take no value, so TakesQtValue ignores them: in "-sync -id" the second word is still
// dropped as a storage word.
const QStringList kQtFlagOptions = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The storage words never reach the parser (WithoutStorageWords), which would print -id
// as --id; the man page gives the same descriptions.
const QString kStorageHelp = QStringLiteral(
    "\nWhere the settings are kept:\n"
    "  -i   Keeps the settings in an INI file in the program folder, named after the\n"
    "       user ($USER, else the login name, else Default). Any word that holds -i\n"
    "       counts as -i.\n"
    "  -id  Keeps the settings in Default.ini in the program folder, whoever the user\n"
    "       is, even beside -i. Any word that holds -id counts as -id.\n");

void AddOptions(QCommandLineParser& parser) {
    // Without this mode "-platform" would be read as a bundle of one-letter options, -p, -l, -a
    // and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Watches severe-weather alerts for your saved weather stations from the "
                       "notification area."));
    parser.addOption({{"h", "help"}, QStringLiteral("Shows this help and exits.")});
    parser.addOption({{"v", "version"}, QStringLiteral("Shows the version and exits.")});
    for (const QString& name : kQtValueOptions) {
        // The value name makes the parser expect a value, so a last word "-platform" with nothing
        // after it is refused.
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : kQtFlagOptions) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Tells whether the next word belongs to this one: true for "-title" and "--title", false for
// "-title=x", which carries its value already, and for "title" without a dash.
bool TakesQtValue(const QString& word) {
    if (!word.startsWith(u'-')) return false;
    QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
    return !name.contains(u'=') && kQtValueOptions.contains(name);
}

// The program's own path and the value of a Qt option stay, whatever text they hold.
QStringList WithoutStorageWords(const QStringList& arguments) {
    QStringList kept = arguments.mid(0, 1);
    // With "-title -in-use -id", "-in-use" stays because it follows "-title", and "-id" goes
    // because "-in-use" is no Qt option.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const bool isValue = TakesQtValue(arguments[i - 1]);
        if (isValue || !arguments[i].contains(QLatin1String("-i"))) kept << arguments[i];
    }
    return kept;
}

}  // namespace

// Uses parse, not process, which would print and exit by itself. An error wins over help, and help
// over version. Plain words that are no options are not checked, so they do not stop the start.
CommandLineOutcome ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    AddOptions(parser);
    using Action = CommandLineOutcome::Action;
    if (!parser.parse(WithoutStorageWords(arguments)))
        return {Action::Refuse, kProgramName + ": " + parser.errorText() + "\nTry '" +
                                    kProgramName + " --help' for more information.\n"};
    if (parser.isSet("help")) {
        // The usage line names the launcher, whatever the executable is called.
        const QString help = parser.helpText();
        // Everything before the first line break is Qt's usage line; cutting there keeps the break
        // and puts the new usage line in its place.
        return {Action::PrintHelp, "Usage: " + kProgramName + " [options]" +
                                       help.mid(help.indexOf(u'\n')) + kStorageHelp};
    }
    if (parser.isSet("version"))
        return {Action::PrintVersion,
                QStringLiteral("Stormbell Alerts %1\n").arg(QLatin1String(build::kVersion))};
    return {};
}

int ReportCommandLine(const CommandLineOutcome& outcome) {
    const bool refused = outcome.action == CommandLineOutcome::Action::Refuse;
    std::fputs(outcome.text.toLocal8Bit().constData(), refused ? stderr : stdout);
    return refused ? kUsageExitCode : 0;
}

}  // namespace sb::app
