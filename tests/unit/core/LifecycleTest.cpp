/*
 * Checks how a running copy of the program is noticed by later ones, and what the exit sequence
 * undoes and in which order. Several SingleInstance objects over one folder act as separate
 * copies, and a recording tray window writes its steps into a list that the end callback also adds
 * to. The copy that owns the instance lock clears its icon, temporary files and marker; a second
 * start must leave what belongs to the first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include "core/ExitSequence.h"
#include "core/SingleInstance.h"
#include "core/TrayWindow.h"
#include "platform/TempFiles.h"
#include "support/FakeSeams.h"
#include "support/TestEnvironment.h"
#include "tray/TrayIcon.h"

using namespace sb;
using namespace sb::test;

namespace {

QString FreshFolder(const char* name) {
    const QString folder = IsolatedRoot() + "/" + name;
    // Removes locks left by an earlier run, which could otherwise change the result.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

bool Touch(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A lock left by a process that has ended, in the lock file's own format.
void WriteDeadOwnersLock(const QString& path) {
    QProcess finished;
    finished.start("true");
    // Waiting makes sure that the process is gone before its id is used. A failed ASSERT leaves
    // only this helper, not the test that called it.
    ASSERT_TRUE(finished.waitForFinished());
    // QProcess can report 0 once the process has finished; the fallback is a high id that is
    // unlikely to be in use.
    const qint64 deadPid = finished.processId() ? finished.processId() : 999999;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The host must be this machine's, because a process id can be checked only on the host where
    // it ran.
    file.write(QByteArray::number(deadPid) + "\nSBAlerts\n" + QSysInfo::machineHostName().toUtf8() +
               "\n");
}

// Records the exit sequence's window steps; the start-up steps are not asked for here.
class ExitRecordingTray final : public TrayWindow {
public:
    ExitRecordingTray(Program& program, QStringList& order) : program_(program), order_(order) {}
    void RequestExit() override { order_ << "exit requested"; }
    void AddTrayIcon() override { order_ << "add icon"; }
    void ApplyAutoUpdateInterval(const QString&) override { order_ << "interval"; }
    void ScheduleStartupRetrieval() override { order_ << "delay"; }
    void SetUpTrayMenu() override { order_ << "init menus"; }
    void RebuildStationMenu() override { order_ << "station menu"; }
    void RebuildAlertMenu() override { order_ << "alert menu"; }
    void ShowAlert(const QString&) override {}
    void RemoveTrayIcon() override {
        order_ << "icon";
        // Does the real removal as well as recording it, so the tray fake receives the Delete
        // operation that the tests look for.
        trayicon::RemoveTrayIcon(program_);
    }
    void DetachTrayMenu() override { order_ << "menu"; }
    void StopWatchingTrayHost() override { order_ << "monitor"; }

private:
    Program& program_;
    QStringList& order_;
};

}  // namespace

TEST(SingleInstanceTest, ASecondCopyFindsTheFirstUntilItEnds) {
    const QString folder = FreshFolder("instance-live");
    // Held by pointer so that the test can end this copy midway.
    auto first = std::make_unique<SingleInstance>(folder);
    // The question also takes the lock when it is free, so it must come before ownsInstance.
    ASSERT_FALSE(first->IsAnotherInstanceRunning());
    EXPECT_TRUE(first->ownsInstance());
    SingleInstance second(folder);
    EXPECT_TRUE(second.IsAnotherInstanceRunning());
    EXPECT_FALSE(second.ownsInstance());
    first.reset();
    // Asking again tries the lock again, which the destroyed first copy has released.
    EXPECT_FALSE(second.IsAnotherInstanceRunning());
}

TEST(SingleInstanceTest, TheLockOfAProcessThatDiedDoesNotBlockTheStart) {
    const QString folder = FreshFolder("instance-stale");
    WriteDeadOwnersLock(folder + "/StormbellAlerts-instance.lock");
    SingleInstance instance(folder);
    EXPECT_FALSE(instance.IsAnotherInstanceRunning());
    EXPECT_TRUE(instance.ownsInstance());
}

TEST(SingleInstanceTest, AMarkerHeldByAnotherProgramOnlyMeansRunningWithoutOne) {
    const QString folder = FreshFolder("instance-marker");
    SingleInstance other(folder + "/other");  // its own instance lock, same marker folder
    SingleInstance holder(folder);
    holder.CreateMutex();
    ASSERT_TRUE(holder.holdsMutex());
    SingleInstance late(folder + "/late");
    // The marker is held in the parent folder at this point, yet it doesn't count as another
    // instance: only the instance lock does.
    ASSERT_FALSE(late.IsAnotherInstanceRunning());
    SingleInstance sameMarker(folder);
    sameMarker.CreateMutex();
    EXPECT_FALSE(sameMarker.holdsMutex());
    holder.CloseMutex();
    EXPECT_FALSE(holder.holdsMutex());
    // A failed attempt is not repeated by itself; the marker has to be asked for again after the
    // holder lets go.
    sameMarker.CreateMutex();
    EXPECT_TRUE(sameMarker.holdsMutex());
}

class ExitSequenceTest : public ::testing::Test {
protected:
    TestProgram t;
    QString temp = tempfiles::Folder();
    QStringList order;
    // Differs from the expected 0, so an end callback that never ran is noticed.
    int endedWith = -1;
    // Keeps references to the program and the list, so it must be declared after both.
    ExitRecordingTray tray{t.program, order};
    void Run(SingleInstance* instance) {
        // The callback stands in for ending the process, so the test goes on and can look at what
        // is left.
        exitsequence::Run(t.program.hooks, t.program.trayIcon, t.speech, instance, tray,
                          [this](int code) {
                              order << "end";
                              endedWith = code;
                          });
    }
    void SetUp() override {
        ASSERT_FALSE(temp.isEmpty());
        // One file with the prefix that the exit sweeps and one that it must leave.
        ASSERT_TRUE(Touch(temp + "SBA1A2.tmp"));
        ASSERT_TRUE(Touch(temp + "SBL3B4.tmp"));
    }
};

TEST_F(ExitSequenceTest, RemovesTheIconSweepsOnlySbaFilesClosesTheMarkerAndEndsWithZero) {
    const QString folder = FreshFolder("exit-first");
    SingleInstance instance(folder);
    ASSERT_FALSE(instance.IsAnotherInstanceRunning());
    instance.CreateMutex();
    // Gives the sequence an icon to remove; the second-start test doesn't set it and expects no
    // "icon" step.
    t.program.trayIcon.added = true;
    Run(&instance);
    ASSERT_FALSE(t.tray.calls.isEmpty());
    EXPECT_EQ(t.tray.calls.first().operation, TrayOperation::Delete);
    EXPECT_EQ(order, (QStringList{"icon", "menu", "monitor", "end"}));
    EXPECT_EQ(endedWith, 0);
    EXPECT_FALSE(QFile::exists(temp + "SBA1A2.tmp"));
    EXPECT_TRUE(QFile::exists(temp + "SBL3B4.tmp"));
    EXPECT_FALSE(instance.holdsMutex());
    SingleInstance next(folder);
    EXPECT_FALSE(next.IsAnotherInstanceRunning()) << "nothing of ours is left locked";
    next.CreateMutex();
    EXPECT_TRUE(next.holdsMutex());
}

// The process ends without destructors, so the speech service's connection ends first.
TEST_F(ExitSequenceTest, TheSpeechEngineIsClosedBeforeTheEnd) {
    int closesAtEnd = -1;
    // The count is read inside the callback, since a close after it would come too late in a real
    // exit. The null instance shows that the sequence also runs without one.
    exitsequence::Run(t.program.hooks, t.program.trayIcon, t.speech, nullptr, tray,
                      [&](int) { closesAtEnd = t.speech.closes; });
    EXPECT_EQ(closesAtEnd, 1);
}

TEST_F(ExitSequenceTest, ASecondStartLeavesTheIconAndTheRunningInstancesFilesAlone) {
    const QString folder = FreshFolder("exit-second");
    SingleInstance running(folder);
    ASSERT_FALSE(running.IsAnotherInstanceRunning());
    SingleInstance second(folder);
    // Without the lock this copy is the second start, so the sweep must pass over the file that
    // SetUp made.
    ASSERT_TRUE(second.IsAnotherInstanceRunning());
    Run(&second);
    EXPECT_TRUE(t.tray.calls.isEmpty());
    EXPECT_EQ(order, (QStringList{"menu", "monitor", "end"}));
    EXPECT_EQ(endedWith, 0);
    EXPECT_TRUE(QFile::exists(temp + "SBA1A2.tmp"));
    EXPECT_TRUE(running.ownsInstance());
}
