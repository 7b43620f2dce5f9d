/*
 * Decides where the user's own files live and fills that folder from the program folder.
 * ApplyUserFolderLayout puts the layout flag and the path into UserFilesState; RefreshUserFiles
 * reads the path from there, so a layout must be chosen first. CopyFolder does the copying, and
 * its failures reach no caller.
 */
#include "core/UserFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "platform/PrivateFolder.h"
#include "platform/UserNames.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"

namespace sb::userfiles {
namespace {

void CreateOneLevel(const QString& folder) {
    // Only the last level: a folder whose parent is missing is not made.
    if (!QFileInfo::exists(folder)) QDir().mkdir(folder);
}

QDateTime FolderTime(const QString& folder) { return QFileInfo(folder).lastModified(); }

void RefreshSubfolder(const QString& name, const QString& programFolder, const QString& userFolder,
                      bool replaceWhole) {
    const QString source = programFolder + "/" + name;
    const QString copy = userFolder + "/" + name;
    if (!QFileInfo(source).isDir()) return;
    if (!QFileInfo(copy).isDir()) {
        CopyFolder(source, copy);
        return;
    }
    // Equal times count as up to date. A copy dated 10:00 stays while the source folder is dated
    // 10:00 or earlier; at 10:01 it is copied again.
    if (FolderTime(source) <= FolderTime(copy)) return;
    // Clearing first drops files the program no longer ships; without it, files found only in the
    // copy survive.
    if (replaceWhole) QDir(copy).removeRecursively();
    CopyFolder(source, copy);
}

}  // namespace

void ApplyUserFolderLayout(UserFilesState& files, const SettingsState& settings,
                           const QString& programFolder, bool storeInProgramFolder) {
    files.filesInProgramFolder = storeInProgramFolder;
    if (storeInProgramFolder) {
        const QString user =
            settings.iniUserName.isEmpty() ? platform::UserName() : settings.iniUserName;
        // Shared by the users of the program folder; each one's own folder is private.
        CreateOneLevel(programFolder + "/Users");
        files.userFolder = programFolder + "/Users/" + user;
    } else {
        files.userFolder = platform::AppDataFolder() + "/StormbellAlerts";
    }
    platform::MakePrivateFolder(files.userFolder);
}

void ChooseUserFolder(UserFilesState& files, SettingsState& settings,
                      const QString& programFolder) {
    // Only the exact text "True" chooses the program folder; any other value means the
    // application-data folder.
    const bool inProgramFolder =
        IniOpenSave::ReadSetting(settings, keys::kStoreFilesInProgramFolder) == "True";
    ApplyUserFolderLayout(files, settings, programFolder, inProgramFolder);
}

bool CarryStationFile(const QString& oldFolder, const QString& newFolder) {
    if (QDir(oldFolder) == QDir(newFolder)) return false;
    const QString from = stationlist::StationFilePath(oldFolder);
    const QString to = stationlist::StationFilePath(newFolder);
    // A station file already in the new folder wins, and with no old file there is nothing to
    // carry.
    if (QFileInfo::exists(to) || !QFileInfo::exists(from)) return false;
    return QFile::copy(from, to);  // through a temporary file: no torn copy is left behind
}

void RefreshUserFiles(const UserFilesState& files, const QString& programFolder) {
    RefreshSubfolder("HTML", programFolder, files.userFolder, true);
    RefreshSubfolder("Sounds", programFolder, files.userFolder, false);
}

void CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path below the source is kept: "img/a.png" under from lands at "img/a.png" under to.
        const QString target = to + "/" + source.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else {
            // QFile::copy refuses to overwrite, so an older file of that name has to go first.
            QFile::remove(target);
            QFile::copy(path, target);
        }
    }
}

}  // namespace sb::userfiles
