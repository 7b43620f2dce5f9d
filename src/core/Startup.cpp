#include "core/Startup.h"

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

namespace sb::startup {
namespace {

// An icon file that exists and gives a picture; otherwise the current one stays.
void LoadIconFile(SettingsState& settings, const SettingKey& key, QIcon& slot) {
    const QString path = IniOpenSave::ReadSetting(settings, key);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const QIcon icon(path);
    if (!icon.pixmap(32).isNull()) slot = icon;
}

bool IsOn(Program& program, const SettingKey& key) {
    return settingdefaults::IsOn(program.settings, key);
}

// The steps between the storage mode and the icon, their writes saved once at the end.
void ReadInMemorySettings(Program& program, TrayWindow& tray) {
    SettleUserFiles(program.userFiles, program.settings, program.programFolder);
    ReadClickActions(program.trayActions, program.settings);
    ReadAutoUpdateInterval(program.trayActions, program.settings, program.addresses);
    tray.ApplyAutoUpdateInterval(program.trayActions.autoUpdateInterval);
    LoadKnownAlerts(program.alerts, program.settings);
    LoadLastGoodPass(program.freshness, program.settings, program.seams.clock->Now());
    WriteVersion(program.settings);
    LoadIconFiles(program.trayIcon, program.settings);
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
        tray.RequestExit();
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
        ReadDoubleClickTime(program.trayActions);
        LoadStations(program.stations, program.userFiles);
        tray.SetUpTrayMenu();
        tray.RebuildStationMenu();
    }
    unsavedsettings::TellIfUnsaved(program.settings, *program.seams.prompts);
    // After the icon is up: the secret service may take a moment to answer.
    Call(program.hooks.loadProxyCredentials);
    StartUpRetrieval(program, tray);
    tray.RebuildAlertMenu();
    if (CountRun(program.settings))
        AskFirstRunQuestion(program.settings, *program.seams.prompts, program.hooks);
    instance.CreateMutex();
}

QString RunningVersion() { return QString::fromLatin1(build::kVersion); }

void SettleStorageMode(SettingsState& settings, const QStringList& arguments,
                       const QString& programFolder) {
    IniOpenSave::ChooseStorageMode(settings, arguments, programFolder,
                                   IniOpenSave::DefaultUserStorePath());
}

void SettleUserFiles(UserFilesState& files, SettingsState& settings, const QString& programFolder) {
    userfiles::ChooseUserFolder(files, settings, programFolder);
    userfiles::RefreshUserFiles(files, programFolder);
}

void ReadClickActions(TrayActionState& actions, SettingsState& settings) {
    actions.singleClickAction = IniOpenSave::ReadSetting(settings, keys::kSingleClickAction);
    actions.doubleClickAction = IniOpenSave::ReadSetting(settings, keys::kDoubleClickAction);
}

void ReadAutoUpdateInterval(TrayActionState& actions, SettingsState& settings,
                            const AddressSettings& addresses) {
    actions.autoUpdateInterval = settingdefaults::AutoUpdateIntervalLabel(settings, addresses);
}

void LoadKnownAlerts(AlertState& alerts, SettingsState& settings) {
    alerts.announcedIds = IniOpenSave::ReadSetting(settings, keys::kOldAlerts);
}

void LoadLastGoodPass(FreshnessState& freshness, SettingsState& settings, const QDateTime& now) {
    freshness.watchedSince = now;
    freshness.lastGoodPass =
        generaldate::Parse(IniOpenSave::ReadSetting(settings, keys::kLastUpdated));
}

void WriteVersion(SettingsState& settings) {
    IniOpenSave::WriteSetting(settings, keys::kVersion, RunningVersion());
}

// Without a GUI application there is no desktop setting, and the built-in time stays.
void ReadDoubleClickTime(TrayActionState& actions) {
    QCoreApplication::processEvents();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const int ms = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (ms > 0) actions.singleClickDelayMs = ms;
}

void LoadIconFiles(TrayIconState& icons, SettingsState& settings) {
    LoadIconFile(settings, keys::kIcon, icons.normalPicture);
    LoadIconFile(settings, keys::kAlertIcon, icons.alertPicture);
}

void LoadStations(StationListState& stations, const UserFilesState& files) {
    stationlist::LoadStations(stations, files.userFolder);
}

// Only when there is something to fetch: without a station the pass would only ask for
// one, and the first-run question or the menu's "Add New Station..." does that.
void StartUpRetrieval(Program& program, TrayWindow& tray) {
    if (!IsOn(program, keys::kRetrieveAlertsOnStartup) || program.stations.count == 0) return;
    if (IsOn(program, keys::kPause30SecondsOnStartup))
        tray.ScheduleStartupRetrieval();
    else
        Call(program.hooks.retrieveAlerts, false);
}

bool CountRun(SettingsState& settings) {
    const QString runs = IniOpenSave::ReadSetting(settings, keys::kRuns);
    if (runs.isEmpty()) {
        IniOpenSave::WriteSetting(settings, keys::kRuns, "1");
        return true;
    }
    bool ok = false;
    const short count = runs.trimmed().toShort(&ok);
    if (ok && count < 32767)
        IniOpenSave::WriteSetting(settings, keys::kRuns, QString::number(count + 1));
    return false;
}

void AskFirstRunQuestion(SettingsState& settings, UserPrompts& prompts, const ProgramHooks& hooks) {
    const PromptAnswer answer = prompts.MessageBox(
        QCoreApplication::translate("sb::startup", qUtf8Printable(kFirstRunQuestion)),
        PromptButtons::YesNo, PromptIcon::Information, true);
    if (answer != PromptAnswer::Yes) return;
    IniOpenSave::WriteSetting(settings, keys::kLastOption, "Stations");
    Call(hooks.showOptions);
}

}  // namespace sb::startup
