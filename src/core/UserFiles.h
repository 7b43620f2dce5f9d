#pragma once
#include <QString>

#include "program/UserFilesState.h"
#include "settings/SettingsState.h"

namespace sb::userfiles {

// Decides the user-files folder from "Options"/"StoreFilesInProgramFolder" and creates it.
void ChooseUserFolder(UserFilesState& files, SettingsState& settings, const QString& programFolder);
// The same for a layout chosen in the Options dialog (the setting is written by the caller).
void ApplyUserFolderLayout(UserFilesState& files, const SettingsState& settings,
                           const QString& programFolder, bool storeInProgramFolder);
// After a layout switch: copies the station file into the new folder when that folder has
// none, so the user's stations come along. An existing file there is never replaced.
bool CarryStationFile(const QString& oldFolder, const QString& newFolder);
// Brings the user's copies of the program's HTML/ and Sounds/ folders up to date.
void RefreshUserFiles(const UserFilesState& files, const QString& programFolder);

// Copies a folder tree, overwriting files of the same name; failures are skipped.
void CopyFolder(const QString& from, const QString& to);

}  // namespace sb::userfiles
