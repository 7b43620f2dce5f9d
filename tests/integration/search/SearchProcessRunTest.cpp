// How the program reads a search process through a real pipe: stand-in processes (shell
// scripts) that report well, badly, too much or not at all, and end in every way.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "search/SearchProcess.h"

namespace sb::search {
namespace {

using End = SearchProcessResult::End;

// Runs small shell scripts in place of the search process and checks how RunSearchProcess classes
// what they print and how they end. Each script is written to a temporary folder and gets the same
// request. A complete station line after "ready" makes the result Chosen, even if the process
// crashes afterwards, and the last such line counts. A normal end without a choice is Closed,
// while a malformed, overlong or unfinished line, a bad exit or a missing "ready" is Failed and
// must carry a reason.
struct RunCase {
    const char* name;
    const char* script;  // the stand-in's body; its standard input is the request
    End end;
    QString entry = {};
};
// Google Test finds this overload by the argument's type and prints the row's name instead of the
// bytes of the structure.
void PrintTo(const RunCase& row, std::ostream* out) { *out << row.name; }

class SearchProcessRun : public ::testing::TestWithParam<RunCase> {};

// NeverReady has to fail on this limit. Two seconds is well below the ten the test allows, and its
// script would sleep for thirty.
constexpr int kReadyLimitMillis = 2000;

TEST_P(SearchProcessRun, EndsAsTheProcessReported) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stand-in"));
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QByteArray("#!/bin/sh\n") + GetParam().script + '\n');
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    // The shell opens the script itself, so the owner needs the right to read it as well as to
    // execute it.
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    child::SearchRequest request;
    request.userFolder = QStringLiteral("/home/u/Stormbell Alerts");

    QElapsedTimer clock;
    clock.start();
    const SearchProcessResult result = RunSearchProcess(path, request, kReadyLimitMillis);
    EXPECT_EQ(result.end, GetParam().end) << result.failure.toStdString();
    EXPECT_EQ(result.entry, GetParam().entry);
    if (result.end == End::Failed) {
        EXPECT_FALSE(result.failure.isEmpty());
    }
    // The stand-ins that would linger are ended, not waited for.
    EXPECT_LT(clock.elapsed(), 10000);
}

// In the shell's printf, %% prints one %, so the first script sends "station Love%20Field", which
// is decoded to "Love Field"; the same name with a bare blank is the malformed row. The exec
// before sleep replaces the shell, so that ending the process ends the sleep too and leaves no
// child holding the pipe.
INSTANTIATE_TEST_SUITE_P(
    Reports, SearchProcessRun,
    ::testing::Values(RunCase{"Chosen", "printf 'ready\\nstation Love%%20Field\\n'", End::Chosen,
                              QStringLiteral("Love Field")},
                      RunCase{"ChosenThenCrashed", "printf 'ready\\nstation KDAL\\n'; kill -9 $$",
                              End::Chosen, QStringLiteral("KDAL")},
                      RunCase{"LastChoiceCounts", "printf 'ready\\nstation A\\nstation B\\n'",
                              End::Chosen, QStringLiteral("B")},
                      RunCase{"GetsTheRequest",
                              "grep -qx 'user-folder=%2Fhome%2Fu%2FStormbell%20Alerts' && "
                              "printf 'ready\\nstation ok\\n'",
                              End::Chosen, QStringLiteral("ok")},
                      RunCase{"ClosedWithoutChoice", "printf 'ready\\n'", End::Closed},
                      RunCase{"ExitStatus", "printf 'ready\\n'; exit 3", End::Failed},
                      RunCase{"Crashed", "printf 'ready\\n'; kill -9 $$", End::Failed},
                      RunCase{"MalformedLine",
                              "printf 'ready\\nstation Love Field\\n'; exec sleep 30", End::Failed},
                      RunCase{"ChoiceAfterMalformedLine",
                              "printf 'hello\\nstation KDAL\\n'; exec sleep 30", End::Failed},
                      RunCase{
                          "Overlong",
                          "printf 'ready\\n'; head -c 40000 /dev/zero | tr '\\0' a; exec sleep 30",
                          End::Failed},
                      RunCase{"NeverReady", "exec sleep 30", End::Failed},
                      RunCase{"UnterminatedLine", "printf 'ready\\nstation KDAL'", End::Failed}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SearchProcessRunTest, AMissingProgramFails) {
    const SearchProcessResult result =
        RunSearchProcess(QStringLiteral("/nonexistent/sbmap"), {}, kReadyLimitMillis);
    EXPECT_EQ(result.end, End::Failed);
    EXPECT_FALSE(result.failure.isEmpty());
}

}  // namespace
}  // namespace sb::search
