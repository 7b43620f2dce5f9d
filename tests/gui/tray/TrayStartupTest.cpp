// Main from the first start to the message loop, with fakes in the platform seams.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <future>

#include "core/SingleInstance.h"
#include "core/Startup.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"
#include "tray/TrayController.h"

using namespace sb;
using namespace sb::test;

namespace {

// One start of the program on a shared program folder (INI mode, so each test has its own
// settings) and a shared runtime folder for the instance lock.
struct Start {
    // The hooks capture this, so a Start has to stay at one address for as long as its form can
    // call them; MakeStart therefore hands it out on the heap. The lock folder decides which
    // starts exclude one another: two with the same folder compete for the instance lock, even
    // within this one process.
    Start(const QString& programFolder, const QString& lockFolder) : instance(lockFolder) {
        p.programFolder = programFolder;
        p.arguments = {"-id"};
        p.hooks.showOptions = [this] { ++optionsShown; };
        p.hooks.retrieveAlerts = [this](bool showErrors) { retrievals << showErrors; };
        form = std::make_unique<TrayController>(p);
    }
    // Returns without running the message loop, so the tests can still see an exit timer or a
    // start-up timer waiting.
    void Main() { startup::Main(p, *form, instance); }
    QString Read(const QString& section, const QString& key) {
        return IniOpenSave::ReadSetting(p.settings, section, key);
    }
    TestProgram t;
    Program& p = t.program;
    SingleInstance instance;
    std::unique_ptr<TrayController> form;
    int optionsShown = 0;
    QList<bool> retrievals;
};

class TrayStartup : public ::testing::Test {
protected:
    // The random part gives each test its own settings file and lock, so no test sees the run
    // count or the lock of another.
    QString root = IsolatedRoot() + "/startup-" + QUuid::createUuid().toString(QUuid::Id128);
    QString programFolder = root + "/program";
    QString lockFolder = root + "/run";
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(programFolder)); }
    std::unique_ptr<Start> MakeStart() {
        return std::make_unique<Start>(programFolder, lockFolder);
    }
    void SaveStation() {
        // A lock folder of its own, and no call to Main: the seed neither competes with the start
        // under test nor adds to its run count.
        Start seed(programFolder, root + "/seed");
        // The storage mode is settled first, because the user files are then worked out from those
        // settings.
        startup::SettleStorageMode(seed.p.settings, seed.p.arguments, seed.p.programFolder);
        startup::SettleUserFiles(seed.p.userFiles, seed.p.settings, seed.p.programFolder);
        ASSERT_TRUE(stationlist::SaveStations(
            {stationlist::JoinStationEntry("Dallas", {"KDAL", "75201", "32.8", "-96.8"})},
            seed.p.userFiles.userFolder));
    }
    // Writes one option into the settings the next start will read. It has to be called before
    // that start's Main, and the seed is gone again when it returns.
    void Preset(const QString& key, const QString& value) {
        Start seed(programFolder, root + "/seed");
        startup::SettleStorageMode(seed.p.settings, seed.p.arguments, seed.p.programFolder);
        IniOpenSave::WriteSetting(seed.p.settings, "Options", key, value);
    }
};

}  // namespace

TEST_F(TrayStartup, FirstStartDocksAsksOnceAndARunningCopyKeepsTheSecondOut) {
    auto first = MakeStart();
    // Queued ahead of Main, since the first-run question is asked and answered inside it.
    first->t.prompts.SetNextAnswer(PromptAnswer::No);
    first->Main();
    EXPECT_EQ(first->Read("Misc", "Runs"), "1");
    ASSERT_EQ(first->t.prompts.shown.size(), 1);
    EXPECT_EQ(first->t.prompts.shown[0].text, startup::kFirstRunQuestion);
    EXPECT_EQ(first->optionsShown, 0);
    ASSERT_FALSE(first->t.tray.calls.isEmpty());
    const TrayCall& add = first->t.tray.calls.last();
    EXPECT_EQ(add.operation, TrayOperation::Add);
    EXPECT_EQ(add.view.toolTip, "Stormbell Alerts");
    EXPECT_TRUE(first->p.trayActions.autoUpdateOn);
    EXPECT_EQ(first->p.trayActions.autoUpdateInterval, "Every 5 minutes") << "the NWS default";
    EXPECT_TRUE(first->form->oddMinuteTimer.isActive());
    EXPECT_TRUE(first->retrievals.isEmpty()) << "no retrieval at a first start";
    EXPECT_TRUE(first->form->Menu().commandsRouted);
    EXPECT_TRUE(first->instance.holdsMutex());

    // Kept byte for byte: a start that is turned away must write nothing, not even a higher run
    // count.
    QFile ini(programFolder + "/Default.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray settingsBefore = ini.readAll();
    ini.close();

    // The first start is still alive and holds the lock in the shared folder, which is what turns
    // this one away.
    auto second = MakeStart();
    second->Main();
    EXPECT_TRUE(second->t.tray.calls.isEmpty());
    EXPECT_TRUE(second->t.prompts.shown.isEmpty());
    EXPECT_TRUE(second->form->exitTimer.isActive()) << "the second start asks for the exit";
    EXPECT_FALSE(second->form->oddMinuteTimer.isActive());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), settingsBefore);

    // Destroying the first start releases the lock. The third then counts as run 2, so the refused
    // start was not counted, and the question does not return.
    first.reset();
    auto third = MakeStart();
    third->Main();
    EXPECT_EQ(third->Read("Misc", "Runs"), "2");
    EXPECT_TRUE(third->t.prompts.shown.isEmpty());
}

// The program's way: the checks made on a thread of their own, Main waiting for them.
TEST_F(TrayStartup, ChecksMadeOnAnotherThreadStartOneCopyAndKeepTheSecondOut) {
    const QString store = IniOpenSave::DefaultUserStorePath();
    auto startWithEarlyChecks = [&](Start& start) {
        // Without "-id" the settings go to the per-user store instead of the program folder's INI
        // file.
        start.p.arguments = {};  // the per-user store, so that the probe is made
        // std::async copies its arguments, so the instance is passed by std::ref: the lock taken
        // on the other thread must belong to the same object that Main uses. The argument list and
        // the store path are copied.
        auto checks = std::async(std::launch::async, startup::CheckStart, std::ref(start.instance),
                                 start.p.arguments, store);
        // get() blocks until the checks are done and may be called once per future, so Main must
        // call this function no more than once.
        startup::Main(start.p, *start.form, start.instance, [&] { return checks.get(); });
    };
    auto first = MakeStart();
    first->t.prompts.SetNextAnswer(PromptAnswer::No);
    startWithEarlyChecks(*first);
    EXPECT_FALSE(first->p.settings.useIniFile);
    ASSERT_FALSE(first->t.tray.calls.isEmpty());
    EXPECT_EQ(first->t.tray.calls.last().operation, TrayOperation::Add);
    EXPECT_TRUE(first->instance.holdsMutex());
    const QByteArray settingsBefore = ReadAll(store);
    // What the probe leaves behind: an emptied RegTest key, then the chosen mode, with CRLF line
    // ends.
    EXPECT_TRUE(settingsBefore.contains("RegTest=\r\nUseINI=False\r\n"));

    auto second = MakeStart();
    startWithEarlyChecks(*second);
    EXPECT_TRUE(second->t.tray.calls.isEmpty());
    EXPECT_TRUE(second->form->exitTimer.isActive()) << "the second start asks for the exit";
    EXPECT_EQ(ReadAll(store), settingsBefore) << "the second start probes nothing";
    QFile::remove(store);  // the per-user store is shared by the tests
}

// INI mode in a program folder that cannot be written (an installed program): the settings
// would be lost in silence, and the first-run question would return at every start.
TEST_F(TrayStartup, SettingsThatCannotBeSavedAreSaidAtStart) {
    WriteAll(root + "/not-a-folder", "x");  // a folder inside a file: even root cannot write
    Start start(root + "/not-a-folder/program", lockFolder);
    start.Main();
    // Other prompts may follow, such as the first-run question, but the warning has to come first.
    ASSERT_GE(start.t.prompts.shown.size(), 1);
    EXPECT_TRUE(start.t.prompts.shown[0].text.startsWith(
        "Stormbell Alerts could not save its settings in:\n" + root + "/not-a-folder/program/"))
        << start.t.prompts.shown[0].text.toStdString();
    EXPECT_EQ(start.t.prompts.shown[0].icon, PromptIcon::Warning);
    // Goes through all prompts of the start, since several settings are written and a repeat could
    // come later than the first one.
    const auto told = std::count_if(
        start.t.prompts.shown.begin(), start.t.prompts.shown.end(),
        [](const PromptRecord& r) { return r.text.contains("could not save its settings"); });
    EXPECT_EQ(told, 1) << "said once, not for every write";
}

// A file last changed `secondsAgo` ago, its folder made if need be.
void Leave(const QString& path, int secondsAgo) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Qt sets a file time only on an open file, so this happens before the file is closed.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo),
                                 QFileDevice::FileModificationTime));
}

TEST_F(TrayStartup, AStartSweepsWhatKilledSavesLeftInEachFolderItSavesInto) {
    // Serves only to learn the user folder; its Main is not run, so it sweeps nothing itself.
    Start seed(programFolder, root + "/seed");
    startup::SettleUserFiles(seed.p.userFiles, seed.p.settings, seed.p.programFolder);
    const QString userFolder = seed.p.userFiles.userFolder;
    const QString store = IniOpenSave::DefaultUserStorePath();
    const QString autostart =
        qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/StormbellAlerts.desktop";
    // Each is a file the program saves, then a dot and six letters, the form of the temporary file
    // that QSaveFile leaves when the process is killed. All are made 120 seconds old, and between
    // them they cover the program folder, the user folder, the per-user store and the autostart
    // folder.
    const QStringList old{programFolder + "/Default.ini.zHXoSg", programFolder + "/ann.ini.SAGSKG",
                          userFolder + "/CityCode.cmb.QwErTy", store + ".AbCdEf",
                          autostart + ".GhIjKl"};
    // Saves under way in another process, and names no save of the program makes.
    const QList<std::pair<QString, int>> kept{{programFolder + "/Default.ini.NowNow", 5},
                                              {store + ".NowNow", 5},
                                              {userFolder + "/CityCode.cmb.old", 120},
                                              {programFolder + "/notes.txt.AbCdEf", 120}};
    for (const QString& path : old) Leave(path, 120);
    for (const auto& [path, secondsAgo] : kept) Leave(path, secondsAgo);

    // The sweep must be finished when Main returns, because the temporary Start is destroyed at
    // the end of this statement.
    MakeStart()->Main();

    for (const QString& path : old) EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const auto& [path, secondsAgo] : kept) {
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        QFile::remove(path);  // the user folder is shared by the tests
    }
}

TEST_F(TrayStartup, NeverLeavesTheMinuteTimerStopped) {
    // Stored before the start is made, so that Main reads "Never" in place of the default of five
    // minutes.
    Preset("AutoUpdateInterval", "Never");
    auto start = MakeStart();
    start->Main();
    EXPECT_FALSE(start->p.trayActions.autoUpdateOn);
    EXPECT_FALSE(start->form->oddMinuteTimer.isActive());
}

TEST_F(TrayStartup, ANewSettingsFileRetrievesAtStartOnlyWhenThereIsAStation) {
    {
        // The four starts use the same folder one after another. The first three sit in blocks of
        // their own, so that the lock is free again before the next one begins.
        auto start = MakeStart();
        start->Main();
        EXPECT_TRUE(start->retrievals.isEmpty()) << "nothing to fetch: no question either";
    }
    SaveStation();
    {
        auto start = MakeStart();
        start->Main();
        // One retrieval, during Main itself, with errors kept quiet; the timer for a delayed one
        // stays off.
        EXPECT_EQ(start->retrievals, QList<bool>{false});
        EXPECT_FALSE(start->form->startupRetrievalTimer.isActive());
    }
    Preset("Pause30SecondsOnStartup", "True");
    {
        auto start = MakeStart();
        start->Main();
        EXPECT_TRUE(start->retrievals.isEmpty());
        EXPECT_TRUE(start->form->startupRetrievalTimer.isActive());
        // With the pause, the retrieval moves from Main to this timer: 30 seconds are 30000 ms.
        EXPECT_EQ(start->form->startupRetrievalTimer.interval(), 30000);
    }
    // The pause is still stored as "True" here, so this also shows that a retrieval switched off
    // outweighs a delayed one.
    Preset("RetrieveAlertsOnStartup", "False");
    auto start = MakeStart();
    start->Main();
    EXPECT_TRUE(start->retrievals.isEmpty());
    EXPECT_FALSE(start->form->startupRetrievalTimer.isActive()) << "a stored False still holds";
}

TEST_F(TrayStartup, IconFilesReplaceTheBuiltInPicturesOnlyWhenTheyLoad) {
    const QString iconFile = root + "/mine.png";
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    ASSERT_TRUE(pixmap.save(iconFile));
    Preset("Icon", iconFile);
    // Not a picture that loads, so the alert icon must stay as it was.
    Preset("Icon2", "default");
    auto start = MakeStart();
    const QIcon builtInAlert(QPixmap(20, 20));
    // Put in place before Main, as a known icon whose cache key can show afterwards that it was
    // not replaced.
    start->p.trayIcon.alertPicture = builtInAlert;
    start->Main();
    // Any pixel would do, as the whole picture is red; this one proves that the file was loaded.
    EXPECT_EQ(start->p.trayIcon.normalPicture.pixmap(32).toImage().pixelColor(5, 5),
              QColor(Qt::red));
    EXPECT_EQ(start->p.trayIcon.alertPicture.cacheKey(), builtInAlert.cacheKey());
}
