#include "core/modMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStyleHints>

#include "config/BuildConfig.h"
#include "core/SaveLeftovers.h"
#include "core/SingleInstance.h"
#include "core/TrayWindow.h"
#include "core/UnsavedSettings.h"
#include "core/UserFiles.h"
#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"
#include "settings/SettingDefaults.h"
#include "settings/StationList.h"

namespace sb::modMain {
namespace {

// An icon file that exists and gives a picture; otherwise the current one stays.
void LoadIconFile(Program& program, const SettingKey& key, QIcon& slot) {
    const QString path = IniOpenSave::ReadSetting(program.settings, key);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const QIcon icon(path);
    // A QIcon made from a path need not be null when the file holds no usable picture, so a pixmap
    // is requested to find out.
    if (!icon.pixmap(32).isNull()) slot = icon;
}

bool IsOn(Program& program, const SettingKey& key) {
    return settingdefaults::IsOn(program.settings, key);
}

// The steps between the storage mode and the icon, their writes saved once at the end.
void ReadInMemorySettings(Program& program, TrayWindow& tray) {
    SettleUserFiles(program);
    ReadClickActions(program);
    ReadAutoUpdateInterval(program);
    tray.ApplyAutoUpdateInterval(program.trayActions.AutoUpdateInterval);
    LoadKnownAlerts(program);
    LoadLastGoodPass(program);
    WriteVersion(program);
    LoadIconFiles(program);
}

}  // namespace

StartChecks CheckStart(SingleInstance& instance, const QStringList& arguments,
                       const QString& userStorePath) {
    StartChecks checks;
    checks.anotherInstance = instance.IsAnotherInstanceRunning();
    // A second copy writes nothing: the settings belong to the running one.
    if (!checks.anotherInstance && !IniOpenSave::AsksForIniFile(arguments))
        checks.probedStore = IniOpenSave::ProbeUserStore(userStorePath);
    return checks;
}

void Main(Program& program, TrayWindow& tray, SingleInstance& instance) {
    Main(program, tray, instance, [&] {
        return CheckStart(instance, program.arguments, IniOpenSave::DefaultUserStorePath());
    });
}

void Main(Program& program, TrayWindow& tray, SingleInstance& instance,
          const std::function<StartChecks()>& awaitChecks) {
    StartChecks checks = awaitChecks();
    if (checks.anotherInstance) {
        tray.mnuExit_Click();
        return;
    }
    // None made when main()'s arguments chose the INI file: Qt may have taken that argument
    // for itself, so the choice goes by the arguments the program keeps.
    if (checks.probedStore)
        IniOpenSave::ProbeStorageMode(program.settings, program.arguments, program.programFolder,
                                      std::move(*checks.probedStore));
    else
        IniOpenSave::ProbeStorageMode(program.settings, program.arguments, program.programFolder,
                                      IniOpenSave::DefaultUserStorePath());
    {
        // One save for the writes of the steps up to the menus, after the icon is up;
        // nothing is pending once the program may wait (a retrieval, a question).
        IniOpenSave::SettingsBatch batch(program.settings);
        IniOpenSave::RecordStorageMode(program.settings);
        ReadInMemorySettings(program, tray);
        tray.AddTrayIcon();
        // What killed saves left behind is in nobody's way: swept while the tray docks.
        saveleftovers::Sweep(program.settings, program.userFiles, program.programFolder);
        // Only a click on the icon needs it, and the first question for it turns the event
        // loop: after the icon, so that what waits for the loop's first turn waits for it.
        ReadDoubleClickTime(program);
        LoadStations(program);
        tray.InitTrayMenus();
        tray.RebuildStationMenu();
    }
    unsavedsettings::TellIfUnsaved(program);
    // After the icon is up: the secret service may take a moment to answer.
    Call(program.hooks.loadProxyCredentials);
    StartUpRetrieval(program, tray);
    tray.RebuildAlertMenu();
    if (CountRun(program)) AskFirstRunQuestion(program);
    instance.CreateMutex();
}

QString RunningVersion() { return QString::fromLatin1(build::kVersion); }

void SettleStorageMode(Program& program) {
    IniOpenSave::ChooseStorageMode(program.settings, program.arguments, program.programFolder,
                                   IniOpenSave::DefaultUserStorePath());
}

void SettleUserFiles(Program& program) {
    // The folder has to be chosen before the refresh, which copies into it.
    userfiles::ChooseUserFolder(program.userFiles, program.settings, program.programFolder);
    userfiles::RefreshUserFiles(program.userFiles, program.programFolder);
}

void ReadClickActions(Program& program) {
    program.trayActions.SingleClickAction =
        IniOpenSave::ReadSetting(program.settings, keys::kSingleClickAction);
    program.trayActions.DoubleClickAction =
        IniOpenSave::ReadSetting(program.settings, keys::kDoubleClickAction);
}

void ReadAutoUpdateInterval(Program& program) {
    program.trayActions.AutoUpdateInterval =
        settingdefaults::AutoUpdateIntervalLabel(program.settings, program.addresses);
}

void LoadKnownAlerts(Program& program) {
    program.alerts.OldAlerts = IniOpenSave::ReadSetting(program.settings, keys::kOldAlerts);
}

void LoadLastGoodPass(Program& program) {
    FreshnessState& freshness = program.freshness;
    freshness.watchedSince = program.seams.clock->Now();
    freshness.lastGoodPass =
        generaldate::Parse(IniOpenSave::ReadSetting(program.settings, keys::kLastUpdated));
}

void WriteVersion(Program& program) {
    IniOpenSave::WriteSetting(program.settings, keys::kVersion, RunningVersion());
}

// Without a GUI application there is no desktop setting, and the built-in time stays.
void ReadDoubleClickTime(Program& program) {
    QCoreApplication::processEvents();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const int ms = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (ms > 0) program.trayActions.singleClickDelayMs = ms;
}

void LoadIconFiles(Program& program) {
    LoadIconFile(program, keys::kIcon, program.trayIcon.ImageIcon);
    LoadIconFile(program, keys::kAlertIcon, program.trayIcon.ImageIcon2);
}

void LoadStations(Program& program) {
    stationlist::LoadStations(program.stations, program.userFiles.UserFolder);
}

// Only when there is something to fetch: without a station the pass would only ask for
// one, and the first-run question or the menu's "Add New Station..." does that.
void StartUpRetrieval(Program& program, TrayWindow& tray) {
    if (!IsOn(program, keys::kRetrieveAlertsOnStartup) || program.stations.StationCount == 0)
        return;
    if (IsOn(program, keys::kPause30SecondsOnStartup))
        tray.StartRetrieverDelay();
    else
        Call(program.hooks.retrieveAlerts, false);
}

// True only when no count is stored yet, which marks the first run. After that "1" becomes "2" and
// so on.
bool CountRun(Program& program) {
    const QString runs = IniOpenSave::ReadSetting(program.settings, keys::kRuns);
    if (runs.isEmpty()) {
        IniOpenSave::WriteSetting(program.settings, keys::kRuns, "1");
        return true;
    }
    bool ok = false;
    const short count = runs.trimmed().toShort(&ok);
    // The count stops at 32767, the largest 16-bit value. Text that is not such a number stays as
    // it is and does not make this a first run.
    if (ok && count < 32767)
        IniOpenSave::WriteSetting(program.settings, keys::kRuns, QString::number(count + 1));
    return false;
}

void AskFirstRunQuestion(Program& program) {
    const PromptAnswer answer = program.seams.prompts->MessageBox(
        QCoreApplication::translate("sb::modMain", qUtf8Printable(kFirstRunQuestion)),
        PromptButtons::YesNo, PromptIcon::Information, true);
    if (answer != PromptAnswer::Yes) return;
    IniOpenSave::WriteSetting(program.settings, keys::kLastOption, "Stations");
    Call(program.hooks.showOptions);
}

}  // namespace sb::modMain
