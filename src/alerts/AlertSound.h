#pragma once
#include <QList>
#include <QString>

#include "alerts/AlertNotice.h"
#include "program/UserFilesState.h"
#include "settings/SettingsState.h"

// The sound that announces new alerts: which files can be chosen, which one is chosen and
// for which alerts it plays.
namespace sb::alertsound {

// The stored choice that means silence.
inline const QString kNoSound = QStringLiteral("(None)");

struct SoundChoice {
    QString name;      // as the user reads it: the file name without its extension
    QString fileName;  // as the settings keep it
};

// The built-in sounds and the user's own (the user files' Sounds/), once each, by name.
QList<SoundChoice> AvailableSounds(const UserFilesState& files, const QString& programFolder);
// The file behind a stored choice: the user's own first, then the built-in one. Empty for
// silence, a name with a path in it, or a file that is not there.
QString SoundPath(const UserFilesState& files, const QString& programFolder,
                  const QString& fileName);
// The stored choice, the built-in siren when none is stored.
QString ChosenSound(SettingsState& settings);
// The stored level; when none is stored, severe and extreme alerts for the default sound
// and all alerts for a sound the user chose before the level existed.
alertnotice::SoundLevel ReadSoundLevel(SettingsState& settings);

}  // namespace sb::alertsound
