#include "core/modMain.h"

#include <QFileInfo>

#include "config/BuildConfig.h"
#include "core/SingleInstance.h"
#include "core/TrayWindow.h"
#include "core/UserFiles.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"
#include "settings/modRegistry.h"

namespace sb::modMain {
namespace {

QString ReadOr(Program& program, const QString& section, const QString& key,
               const QString& fallback) {
    const QString value = IniOpenSave::ReadSetting(program.settings, section, key);
    return value.isEmpty() ? fallback : value;
}

// An icon file that exists and gives a picture; otherwise the current one stays.
void LoadIconFile(Program& program, const QString& key, QIcon& slot) {
    const QString path = IniOpenSave::ReadSetting(program.settings, "Options", key);
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const QIcon icon(path);
    if (!icon.pixmap(32).isNull()) slot = icon;
}

bool IsTrue(Program& program, const QString& key) {
    return IniOpenSave::ReadSetting(program.settings, "Options", key) == "True";
}

// The steps between the storage mode and the icon, their writes saved once at the end.
void ReadInMemorySettings(Program& program, TrayWindow& tray) {
    SettleUserFiles(program);
    ReadClickActions(program);
    ReadAutoUpdateInterval(program);
    tray.ApplyAutoUpdateInterval(program.trayActions.AutoUpdateInterval);
    LoadKnownAlerts(program);
    WriteVersion(program);
    ReadDoubleClickTime(program);
    LoadIconFiles(program);
}

}  // namespace

void Main(Program& program, TrayWindow& tray, SingleInstance& instance) {
    if (instance.IsAnotherInstanceRunning()) {
        tray.mnuExit_Click();
        return;
    }
    IniOpenSave::ProbeStorageMode(program.settings, program.arguments, program.programFolder,
                                  IniOpenSave::DefaultUserStorePath());
    {
        // One save for the writes of the steps up to the menus, after the icon is up;
        // nothing is pending once the program may wait (a retrieval, a question).
        IniOpenSave::SettingsBatch batch(program.settings);
        IniOpenSave::RecordStorageMode(program.settings);
        ReadInMemorySettings(program, tray);
        tray.AddTrayIcon();
        LoadStations(program);
        tray.InitTrayMenus();
        tray.RebuildStationMenu();
    }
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
    userfiles::ChooseUserFolder(program.userFiles, program.settings, program.programFolder);
    userfiles::RefreshUserFiles(program.userFiles, program.programFolder);
}

void ReadClickActions(Program& program) {
    program.trayActions.SingleClickAction =
        ReadOr(program, "Options", "SingleClickAction", "View National Severe Weather Alerts");
    program.trayActions.DoubleClickAction =
        ReadOr(program, "Options", "DoubleClickAction", "No Action");
}

void ReadAutoUpdateInterval(Program& program) {
    program.trayActions.AutoUpdateInterval =
        ReadOr(program, "Options", "AutoUpdateInterval", "Every 15 minutes");
}

void LoadKnownAlerts(Program& program) {
    program.alerts.OldAlerts = IniOpenSave::ReadSetting(program.settings, "Misc", "OldAlerts");
}

void WriteVersion(Program& program) {
    IniOpenSave::WriteSetting(program.settings, "Misc", "Version", RunningVersion());
}

void ReadDoubleClickTime(Program& program) {
    const QString speed =
        modRegistry::ReadRegistryValue(*program.seams.registry, modRegistry::kCurrentUser,
                                       modRegistry::kMouseKey, "DoubleClickSpeed");
    bool ok = false;
    const int ms = speed.trimmed().toInt(&ok);
    if (ok && ms > 0) program.trayActions.singleClickDelayMs = ms;
}

void LoadIconFiles(Program& program) {
    LoadIconFile(program, "Icon", program.trayIcon.ImageIcon);
    LoadIconFile(program, "Icon2", program.trayIcon.ImageIcon2);
}

void LoadStations(Program& program) {
    stationlist::LoadStations(program.stations, program.userFiles.UserFolder);
}

void StartUpRetrieval(Program& program, TrayWindow& tray) {
    if (!IsTrue(program, "RetrieveAlertsOnStartup")) return;
    if (IsTrue(program, "Pause30SecondsOnStartup"))
        tray.StartRetrieverDelay();
    else
        Call(program.hooks.retrieveAlerts, false);
}

bool CountRun(Program& program) {
    const QString runs = IniOpenSave::ReadSetting(program.settings, "Misc", "Runs");
    if (runs.isEmpty()) {
        IniOpenSave::WriteSetting(program.settings, "Misc", "Runs", "1");
        return true;
    }
    bool ok = false;
    const short count = runs.trimmed().toShort(&ok);
    if (ok && count < 32767)
        IniOpenSave::WriteSetting(program.settings, "Misc", "Runs", QString::number(count + 1));
    return false;
}

void AskFirstRunQuestion(Program& program) {
    const PromptAnswer answer = program.seams.prompts->MessageBox(
        kFirstRunQuestion, PromptButtons::YesNo, PromptIcon::Information, true);
    if (answer == PromptAnswer::Yes) Call(program.hooks.showOptions);
}

}  // namespace sb::modMain
