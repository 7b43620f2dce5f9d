// The search in its own process (the real sbmap, offscreen, against feedsim) as the Options
// dialog meets it: the chosen station comes back into the station box, and a process that
// cannot start, crashes or is killed leaves a working search without the map.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "SearchGuiSupport.h"
#include "search/SearchChildProtocol.h"
#include "search/SearchProcess.h"
#include "search/ShowSearch.h"
#include "search/StationSearchDialog.h"
#include "support/TestEnvironment.h"

namespace sb {
namespace {

using test::EnvGuard;
using test::FakeStationHost;
using test::SearchFixture;

const QString kLoveFieldEntry =
    "Dallas, TX (Dallas Love Field)" + QString(100, u' ') + "DLLPK***75235***32.8471***-96.8518";

// The running processes of that name whose parent is `parent`.
QList<pid_t> ChildrenNamed(pid_t parent, const QString& name) {
    QList<pid_t> found;
    const QString parentText = QString::number(parent);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (comm) state ppid ...": the name may hold blanks, so split after its ')'.
        const QString text = QString::fromUtf8(stat.readAll());
        const qsizetype close = text.lastIndexOf(u')');
        const QStringList after = text.mid(close + 2).split(u' ');
        if (text.contains(u'(' + name + u')') && after.value(1) == parentText)
            found << entry.toInt();
    }
    return found;
}

// The search processes this test process has started and not yet reaped.
QList<pid_t> SearchProcesses() { return ChildrenNamed(getpid(), QStringLiteral("sbmap")); }

// What the Options window looked like while the search process ran.
struct WhileRunning {
    bool seen = false;
    bool windowEnabled = true;
    bool comboEnabled = true;
};

// Polls from the event loop the Options dialog's wait; `onSeen` runs once a search process
// is there.
QTimer* WatchSearchProcess(FakeStationHost& host, WhileRunning& seen,
                           std::function<void(pid_t)> onSeen = {}) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [&host, &seen, poll, onSeen] {
        const QList<pid_t> running = SearchProcesses();
        if (running.isEmpty()) return;
        seen = {true, host.window.isEnabled(), host.combo->isEnabled()};
        poll->stop();
        if (onSeen) onSeen(running.first());
    });
    poll->start(20);
    return poll;
}

class SearchProcessTest : public ::testing::Test {
protected:
    explicit SearchProcessTest(const QStringList& feedOptions = {}) : fixture({}, feedOptions) {}
    void SetUp() override {
        ASSERT_TRUE(fixture.ready());
        host.window.show();
    }
    SearchFixture fixture;
    FakeStationHost host;
};

TEST_F(SearchProcessTest, TheChosenStationComesBackIntoTheStationBox) {
    const EnvGuard choose("SB_TEST_MAP_CHOOSE", QByteArray("75201"));
    QPushButton addStation(&host.window);  // "&Add Station...", which had the focus
    addStation.show();
    QApplication::setActiveWindow(&host.window);
    addStation.setFocus();
    ASSERT_TRUE(addStation.hasFocus());
    WhileRunning running;
    std::unique_ptr<QTimer> watch(WatchSearchProcess(host, running));
    ShowStationSearch(fixture.program, host);

    EXPECT_EQ(fixture.Requests(), QStringList{"&requesttype=1&zipcode=75201"});
    ASSERT_EQ(host.combo->count(), 1);
    EXPECT_EQ(host.combo->itemText(0), kLoveFieldEntry);
    EXPECT_EQ(host.selectedStations, QStringList{kLoveFieldEntry});
    EXPECT_TRUE(host.stationsChanged);
    EXPECT_TRUE(host.buttonsEnabled);
    ASSERT_TRUE(running.seen) << "no search process ran";
    EXPECT_FALSE(running.windowEnabled) << "the Options window took input meanwhile";
    EXPECT_FALSE(running.comboEnabled);
    EXPECT_TRUE(host.window.isEnabled());
    EXPECT_TRUE(host.combo->isEnabled());
    EXPECT_TRUE(SearchProcesses().isEmpty()) << "the search process outlived its window";
    EXPECT_TRUE(addStation.hasFocus()) << "the keyboard did not come back to the button";
}

// Gone, or left as a zombie nobody reaps (a container's first process may not).
bool Ended(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// A program killed with its search open takes the search with it: a search left behind would
// add stations nowhere.
TEST_F(SearchProcessTest, EndsWhenTheProgramIsKilled) {
    const QString requestFile = fixture.folder.filePath(QStringLiteral("request"));
    QFile request(requestFile);
    ASSERT_TRUE(request.open(QIODevice::WriteOnly));
    request.write(search::child::EncodeRequest(search::child::RequestFor(fixture.program, 0)));
    request.close();
    // The shell stands in for the program: the search's parent, killed without warning.
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("\"$0\" <\"$1\" & echo $!; wait"),
                   search::SearchProcessPath(fixture.program.programFolder), requestFile});
    QByteArray said;
    while (!said.contains("ready\n") && program.waitForReadyRead(30000))
        said += program.readAllStandardOutput();
    const pid_t search = said.left(said.indexOf('\n')).toInt();
    ASSERT_GT(search, 0) << said.toStdString();
    ASSERT_TRUE(said.contains("ready\n")) << "the search never got ready: " << said.toStdString();

    kill(static_cast<pid_t>(program.processId()), SIGKILL);
    program.waitForFinished(10000);
    for (int waited = 0; waited < 10000 && !Ended(search); waited += 50) QThread::msleep(50);
    const bool ended = Ended(search);
    if (!ended) kill(search, SIGKILL);
    EXPECT_TRUE(ended) << "the search outlived the program";
}

enum class Failure { Crashes, Killed, Missing };

struct FailureCase {
    const char* name;
    Failure failure;
};
void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

// Killed in the middle of a search: the feed answers only after the kill.
QStringList FeedOptionsFor(Failure failure) {
    if (failure != Failure::Killed) return {};
    return {QStringLiteral("--mode"), QStringLiteral("delay"), QStringLiteral("--delay"),
            QStringLiteral("30")};
}

class SearchProcessFailure : public SearchProcessTest,
                             public ::testing::WithParamInterface<FailureCase> {
protected:
    SearchProcessFailure() : SearchProcessTest(FeedOptionsFor(GetParam().failure)) {}
};

TEST_P(SearchProcessFailure, LeavesASearchWithoutTheMapAndTheBoxUsable) {
    const Failure failure = GetParam().failure;
    const EnvGuard abort("SB_TEST_MAP_ABORT", failure == Failure::Crashes
                                                  ? std::optional<QByteArray>("1")
                                                  : std::nullopt);
    const EnvGuard choose("SB_TEST_MAP_CHOOSE", failure == Failure::Killed
                                                    ? std::optional<QByteArray>("75201")
                                                    : std::nullopt);
    if (failure == Failure::Missing)
        fixture.program.programFolder = fixture.folder.filePath(QStringLiteral("empty"));
    WhileRunning running;
    bool killedInSearch = false;
    std::unique_ptr<QTimer> watch(WatchSearchProcess(host, running));
    // Its dialog is open and searching once it has a downloader running.
    QTimer killer;
    QObject::connect(&killer, &QTimer::timeout, &killer, [&] {
        for (const pid_t pid : SearchProcesses())
            if (!ChildrenNamed(pid, QStringLiteral("dl")).isEmpty()) {
                killedInSearch = ::kill(pid, SIGKILL) == 0;
                killer.stop();
            }
    });
    if (failure == Failure::Killed) killer.start(20);
    QString note;
    bool hasMap = true;
    bool windowEnabled = false;
    test::WhenModalShown<StationSearchDialog>([&](StationSearchDialog* dialog) {
        note = dialog->mapNote != nullptr ? dialog->mapNote->text() : QString();
        hasMap = dialog->mapBrowser != nullptr;
        windowEnabled = host.window.isEnabled();
        dialog->cancelButton->click();
    });
    ShowStationSearch(fixture.program, host);

    EXPECT_EQ(note, "The map could not be shown; the search works without it.");
    EXPECT_FALSE(hasMap);
    EXPECT_TRUE(windowEnabled) << "the Options window stayed locked under the search";
    EXPECT_TRUE(host.window.isEnabled());
    EXPECT_TRUE(host.combo->isEnabled());
    EXPECT_EQ(host.combo->count(), 0);
    EXPECT_TRUE(SearchProcesses().isEmpty());
    if (failure != Failure::Missing) {
        EXPECT_TRUE(running.seen) << "no search process ran";
    }
    if (failure == Failure::Killed) {
        EXPECT_TRUE(killedInSearch);
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, SearchProcessFailure,
                         ::testing::Values(FailureCase{"Crashes", Failure::Crashes},
                                           FailureCase{"Killed", Failure::Killed},
                                           FailureCase{"Missing", Failure::Missing}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb
