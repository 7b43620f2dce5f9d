#pragma once
#include <QString>
#include <QStringList>

#include "settings/SettingKeys.h"
#include "settings/SettingsState.h"

namespace sb::IniOpenSave {

QString ReadSetting(SettingsState& settings, const QString& section, const QString& key);
void WriteSetting(SettingsState& settings, const QString& section, const QString& key,
                  const QString& value);
void DeleteSettingSection(SettingsState& settings, const QString& section);

// The stored value, or the key's fallback when it is absent or empty.
QString ReadSetting(SettingsState& settings, const SettingKey& key);
void WriteSetting(SettingsState& settings, const SettingKey& key, const QString& value);

// file "" means the INI file of the running program.
QString ReadIniValue(SettingsState& settings, const QString& section, const QString& key,
                     const QString& file);
void WriteIniValue(SettingsState& settings, const QString& section, const QString& key,
                   const QString& value, const QString& file);

// The file the settings are saved in now.
QString ActiveStorePath(SettingsState& settings);

// Where the per-user store lives: AppConfigLocation of "Stormbell Alerts".
QString DefaultUserStorePath();

// Chooses INI or registry mode from the command-line arguments and a probe of the
// per-user store, opens the store and records "Misc"/"UseINI".
void ChooseStorageMode(SettingsState& settings, const QStringList& arguments,
                       const QString& programFolder, const QString& userStorePath);
// The two halves of ChooseStorageMode, for a start-up that saves the record with its other
// writes: the choice (with the probe's one write), then "Misc"/"RegTest" and "UseINI".
void ProbeStorageMode(SettingsState& settings, const QStringList& arguments,
                      const QString& programFolder, const QString& userStorePath);
void RecordStorageMode(SettingsState& settings);

// The choice's parts, for a start-up that probes on another thread: whether the arguments
// choose the INI file (so that no probe is made), and the per-user store at userStorePath
// with the probe's write made.
bool AsksForIniFile(const QStringList& arguments);
SettingsState ProbeUserStore(const QString& userStorePath);
// ProbeStorageMode with that probe, made beforehand for the same store.
void ProbeStorageMode(SettingsState& settings, const QStringList& arguments,
                      const QString& programFolder, SettingsState probedStore);

// Coalesces the writes of one operation into one save of the active store.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsState& settings);
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    SettingsState& settings_;
};

// The reads of one operation see the active store as it was at the first of them: the file
// is looked at once, not at every read.
class SettingsSnapshot {
public:
    explicit SettingsSnapshot(SettingsState& settings);
    ~SettingsSnapshot();
    SettingsSnapshot(const SettingsSnapshot&) = delete;
    SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;

private:
    std::shared_ptr<ProfileFile> store_;  // the one taken at the start, even if replaced
};

}  // namespace sb::IniOpenSave
