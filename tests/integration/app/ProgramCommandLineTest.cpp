// The installed program answered from the command line: no display, no lock, no setting.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>

#include "config/BuildConfig.h"
#include "support/TestEnvironment.h"

namespace sb {
namespace {

// Starts the SBAlerts program once per table row as a child process and compares its exit code,
// output and errors with the row. RunProgram collects what the process left behind in a
// ProgramRun. Around that run the test lists the files of the isolated root and of the program
// folder, and both lists must come out equal. They hold paths only, so what they reveal is a file
// added or removed.
struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QString output, errors;
};

// Every file below a folder, so a run that writes anything shows.
QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    // QDirIterator promises no order, and the two listings are compared element by element.
    files.sort();
    return files;
}

ProgramRun RunProgram(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these gone the child has neither a platform choice nor a display to connect to, even
    // when the tests run on a desktop.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    // A read from standard input ends at once instead of waiting on the terminal of the test run.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(test::ProgramDir() + "/SBAlerts", arguments);
    ProgramRun run;
    // False after 20 seconds, and also when the program could not be started; the test then stops
    // before it looks at the exit code.
    run.finished = process.waitForFinished(20000);
    if (!run.finished) process.kill();
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// outputHolds and errorsHold are pieces to be found somewhere in the stream, not its whole text.
struct ProgramCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* outputHolds;
    const char* errorsHold;
};

class ProgramCommandLineTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramCommandLineTest, AnswersAndLeavesNoTrace) {
    const ProgramCase& c = GetParam();
    const QStringList homeBefore = FilesBelow(test::IsolatedRoot());
    const QStringList programFolderBefore = FilesBelow(test::ProgramDir());

    const ProgramRun run = RunProgram(c.arguments);

    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains(QString::fromUtf8(c.outputHolds))) << run.output.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.errorsHold))) << run.errors.toStdString();
    EXPECT_EQ(FilesBelow(test::IsolatedRoot()), homeBefore);
    EXPECT_EQ(FilesBelow(test::ProgramDir()), programFolderBefore);
}

// The name becomes part of the test's name, where GoogleTest takes no dashes, so it is spelled
// apart from the arguments.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramCommandLineTest,
    ::testing::Values(ProgramCase{"Version",
                                  {"--version"},
                                  0,
                                  "Stormbell Alerts " /* followed by the build's version */,
                                  ""},
                      ProgramCase{
                          "VersionWithIniWord", {"-id", "--version"}, 0, build::kVersion, ""},
                      ProgramCase{"Help", {"--help"}, 0, "--version", ""},
                      ProgramCase{"Unknown", {"--bogus"}, 64, "", "Unknown option 'bogus'"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace sb
