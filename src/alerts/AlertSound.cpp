/*
 * Finds the wave files that can announce alerts and reads the stored sound and level. Listing and
 * lookup walk the same two folders, the user's before the program's, so a name present in both
 * stands for the user's file either way. No state is kept here between calls.
 */
#include "alerts/AlertSound.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "settings/IniOpenSave.h"

namespace sb::alertsound {
namespace {

QString BuiltInFolder(const QString& programFolder) { return programFolder + "/Sounds"; }

// Empty without a user folder, which callers skip; a bare "/Sounds" would point at the root of the
// disk.
QString UserFolder(const UserFilesState& files) {
    return files.userFolder.isEmpty() ? QString() : files.userFolder + "/Sounds";
}

bool PlainFileName(const QString& name) {
    return !name.isEmpty() && name != kNoSound && !name.contains(u'/') && !name.contains(u'\\') &&
           name != QLatin1String("..") && name != QLatin1String(".");
}

QString Stored(SettingsState& settings, const SettingKey& key) {
    return IniOpenSave::ReadSetting(settings, key.section, key.name);
}

}  // namespace

QList<SoundChoice> AvailableSounds(const UserFilesState& files, const QString& programFolder) {
    QList<SoundChoice> choices;
    QSet<QString> seen;
    for (const QString& folder : {UserFolder(files), BuiltInFolder(programFolder)}) {
        if (folder.isEmpty()) continue;
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.wav"}, QDir::Files)) {
            // The user's folder comes first, so its file hides a built-in one of the same name.
            if (seen.contains(file.fileName())) continue;
            seen.insert(file.fileName());
            choices.append({file.completeBaseName(), file.fileName()});
        }
    }
    std::sort(choices.begin(), choices.end(), [](const SoundChoice& a, const SoundChoice& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return choices;
}

QString SoundPath(const UserFilesState& files, const QString& programFolder,
                  const QString& fileName) {
    // A separator or ".." could lead out of the two folders, so such a name finds nothing.
    if (!PlainFileName(fileName)) return {};
    for (const QString& folder : {UserFolder(files), BuiltInFolder(programFolder)}) {
        if (folder.isEmpty()) continue;
        const QString path = folder + u'/' + fileName;
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

QString ChosenSound(SettingsState& settings) {
    return IniOpenSave::ReadSetting(settings, keys::kTrayAlertSound);
}

alertnotice::SoundLevel ReadSoundLevel(SettingsState& settings) {
    const QString level = Stored(settings, keys::kAlertSoundLevel);
    if (!level.isEmpty()) return alertnotice::SoundLevelFromLabel(level);
    // With no level stored, a stored "horn.wav" gives AllAlerts, and so does "(None)", since it is
    // not empty either.
    return Stored(settings, keys::kTrayAlertSound).isEmpty()
               ? alertnotice::SoundLevel::SevereAndExtreme
               : alertnotice::SoundLevel::AllAlerts;
}

}  // namespace sb::alertsound
