#pragma once
#include <QString>

#include "program/UserFilesState.h"
#include "settings/SettingsState.h"

namespace sb::saveleftovers {

// Removes the temporary files that saves killed mid-way left beside the program's own
// files: the per-user store, the INI files of the program folder, the station file and the
// autostart entry. Only those a minute old or older: a save of another process may be
// under way.
void Sweep(const SettingsState& settings, const UserFilesState& files,
           const QString& programFolder);

}  // namespace sb::saveleftovers
