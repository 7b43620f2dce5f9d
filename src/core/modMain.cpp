#include "core/modMain.h"

#include "config/BuildConfig.h"
#include "core/UserFiles.h"
#include "settings/IniOpenSave.h"
#include "settings/modRegistry.h"

namespace sb::modMain {
namespace {

QString ReadOr(Program& program, const QString& section, const QString& key,
               const QString& fallback) {
    const QString value = IniOpenSave::ReadSetting(program.settings, section, key);
    return value.isEmpty() ? fallback : value;
}

}  // namespace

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
    if (!program.seams.registry) return;
    const QString speed =
        modRegistry::ReadRegistryValue(*program.seams.registry, modRegistry::kCurrentUser,
                                       modRegistry::kMouseKey, "DoubleClickSpeed");
    bool ok = false;
    const int ms = speed.trimmed().toInt(&ok);
    if (ok && ms > 0) program.trayActions.singleClickDelayMs = ms;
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
    if (!program.seams.prompts) return;
    const PromptAnswer answer = program.seams.prompts->MessageBox(
        kFirstRunQuestion, PromptButtons::YesNo, PromptIcon::Information, true);
    if (answer == PromptAnswer::Yes) Call(program.hooks.showOptions);
}

}  // namespace sb::modMain
