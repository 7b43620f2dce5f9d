/*
 * Reads and writes settings in one of two stores, the user store or an INI file in the program
 * folder, and decides at start which one is active. The decision writes a mark to the user store
 * and reads it back; if that fails, or an argument asks for it, the INI file takes over. Later
 * reads, writes, batches and snapshots follow useIniFile in the shared SettingsState, so the mode
 * must be chosen before them. Failed writes to the active store are remembered in unsavedWrite.
 */
#include "settings/IniOpenSave.h"

#include <QStandardPaths>
#include <QtGlobal>

#include "platform/UserNames.h"
#include "settings/ProfileFile.h"

namespace sb::IniOpenSave {
namespace {

// Null until a store has been set up, so callers check it; the state keeps ownership.
ProfileFile* ActiveStore(SettingsState& settings) {
    return settings.useIniFile ? settings.iniFile.get() : settings.userStore.get();
}

// The caller's "other" owns a file opened by name and must outlive the use of the returned
// pointer.
ProfileFile* IniFileFor(SettingsState& settings, const QString& file,
                        std::shared_ptr<ProfileFile>& other) {
    if (file.isEmpty()) return settings.iniFile.get();
    other = std::make_shared<ProfileFile>(file, ProfileDialect::Ini);
    return other.get();
}

QString IniNameFromEnvironment() {
    const QString user = platform::UserName();
    return user.isEmpty() ? QStringLiteral("Default") : user;
}

// Folder "/opt/sb" and name "Default" give "/opt/sb/Default.ini". The user store stays in the
// state but is no longer active.
void UseIniFile(SettingsState& settings, const QString& programFolder, const QString& name) {
    settings.useIniFile = true;
    settings.iniUserName = name;
    settings.iniFile =
        std::make_shared<ProfileFile>(programFolder + "/" + name + ".ini", ProfileDialect::Ini);
}

}  // namespace

QString ReadSetting(SettingsState& settings, const QString& section, const QString& key) {
    if (settings.useIniFile) return ReadIniValue(settings, section, key, {});
    ProfileFile* store = ActiveStore(settings);
    return store ? store->Read(section, key) : QString();
}

void WriteSetting(SettingsState& settings, const QString& section, const QString& key,
                  const QString& value) {
    if (settings.useIniFile) return WriteIniValue(settings, section, key, value, {});
    if (ProfileFile* store = ActiveStore(settings); store && !store->Write(section, key, value))
        settings.unsavedWrite = true;
}

// A stored empty value cannot be told from a missing one: both give the key's fallback.
QString ReadSetting(SettingsState& settings, const SettingKey& key) {
    const QString value = ReadSetting(settings, key.section, key.name);
    return value.isEmpty() ? QString::fromUtf8(key.fallback) : value;
}

void WriteSetting(SettingsState& settings, const SettingKey& key, const QString& value) {
    WriteSetting(settings, key.section, key.name, value);
}

void DeleteSettingSection(SettingsState& settings, const QString& section) {
    if (ProfileFile* store = ActiveStore(settings)) store->RemoveSection(section);
}

// Asks for the key in lower case while WriteIniValue stores it in upper case, so reading a value
// back relies on INI lookups ignoring case.
QString ReadIniValue(SettingsState& settings, const QString& section, const QString& key,
                     const QString& file) {
    std::shared_ptr<ProfileFile> other;
    ProfileFile* ini = IniFileFor(settings, file, other);
    return ini ? ini->Read(section, key.toLower()) : QString();
}

void WriteIniValue(SettingsState& settings, const QString& section, const QString& key,
                   const QString& value, const QString& file) {
    std::shared_ptr<ProfileFile> other;
    ProfileFile* ini = IniFileFor(settings, file, other);
    // Only the running program's own file counts: another one is written on request.
    if (ini && !ini->Write(section, key.toUpper(), value) && file.isEmpty())
        settings.unsavedWrite = true;
}

QString DefaultUserStorePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Stormbell Alerts/settings.conf";
}

// Looks for the text anywhere in the joined arguments, so "-id" matches too.
bool AsksForIniFile(const QStringList& arguments) {
    return arguments.join(u' ').contains(QStringLiteral("-i"));
}

SettingsState ProbeUserStore(const QString& userStorePath) {
    SettingsState probed;
    probed.userStore = std::make_shared<ProfileFile>(userStorePath, ProfileDialect::UserStore);
    // The probe's write must reach the disk, so it is never part of a batch.
    WriteSetting(probed, keys::kRegTest, "Test");
    return probed;
}

void ProbeStorageMode(SettingsState& settings, const QStringList& arguments,
                      const QString& programFolder, const QString& userStorePath) {
    if (AsksForIniFile(arguments)) {
        settings = SettingsState{};
        settings.userStore =
            std::make_shared<ProfileFile>(userStorePath, ProfileDialect::UserStore);
        // "-id" picks Default.ini; plain "-i" picks the file named after the user.
        const bool defaultName = arguments.join(u' ').contains(QStringLiteral("-id"));
        UseIniFile(settings, programFolder,
                   defaultName ? QStringLiteral("Default") : IniNameFromEnvironment());
        return;
    }
    ProbeStorageMode(settings, arguments, programFolder, ProbeUserStore(userStorePath));
}

// Takes a store probed beforehand, whose userStore must not be null. When an INI file is asked
// for, only its path is used and the probe's result is dropped.
void ProbeStorageMode(SettingsState& settings, const QStringList& arguments,
                      const QString& programFolder, SettingsState probedStore) {
    if (AsksForIniFile(arguments)) {
        const QString userStorePath = probedStore.userStore->Path();
        return ProbeStorageMode(settings, arguments, programFolder, userStorePath);
    }
    settings = std::move(probedStore);
    // Anything but the mark just written means the user store did not keep it.
    if (ReadSetting(settings, keys::kRegTest) != QLatin1String("Test"))
        UseIniFile(settings, programFolder, IniNameFromEnvironment());
}

void RecordStorageMode(SettingsState& settings) {
    // Clears the mark, since one left behind could make a later probe succeed although its own
    // write had failed.
    if (!settings.useIniFile) WriteSetting(settings, keys::kRegTest, "");
    WriteSetting(settings, keys::kUseINI,
                 settings.useIniFile ? QStringLiteral("True") : QStringLiteral("False"));
}

void ChooseStorageMode(SettingsState& settings, const QStringList& arguments,
                       const QString& programFolder, const QString& userStorePath) {
    ProbeStorageMode(settings, arguments, programFolder, userStorePath);
    // Begun only after the probe, which replaces the whole state and settles the store the batch
    // belongs to.
    SettingsBatch batch(settings);
    RecordStorageMode(settings);
}

SettingsBatch::SettingsBatch(SettingsState& settings) : settings_(settings) {
    if (ProfileFile* store = ActiveStore(settings_)) store->BeginBatch();
}

// Looks the active store up again, so the mode and store must not change while a batch is alive,
// or the end would reach a store that never began one.
SettingsBatch::~SettingsBatch() {
    if (ProfileFile* store = ActiveStore(settings_); store && !store->EndBatch())
        settings_.unsavedWrite = true;
}

// Holds its own share of the store, so the snapshot ends on the store it began on even if the
// settings switch meanwhile.
SettingsSnapshot::SettingsSnapshot(SettingsState& settings)
    : store_(settings.useIniFile ? settings.iniFile : settings.userStore) {
    if (store_) store_->BeginSnapshot();
}

SettingsSnapshot::~SettingsSnapshot() {
    if (store_) store_->EndSnapshot();
}

QString ActiveStorePath(SettingsState& settings) {
    const ProfileFile* store = ActiveStore(settings);
    return store ? store->Path() : QString();
}

}  // namespace sb::IniOpenSave
