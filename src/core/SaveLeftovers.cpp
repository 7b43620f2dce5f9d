/*
 * Clears up after interrupted saves in the folders the program writes to, skipping the user store
 * or user folder when there is none.
 */
#include "core/SaveLeftovers.h"

#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/XdgAutostart.h"
#include "settings/ProfileFile.h"
#include "settings/StationList.h"

namespace sb::saveleftovers {
namespace {

constexpr std::chrono::seconds kMinimumAge{60};

void SweepBeside(const QString& file) {
    const QFileInfo info(file);
    // For "/a/b/list.txt" this passes folder "/a/b" and name "list.txt", with no wildcard, since
    // the folder may hold other programs' files.
    platform::RemoveSaveLeftovers(info.absolutePath(), {info.fileName()}, kMinimumAge);
}

}  // namespace

void Sweep(const SettingsState& settings, const UserFilesState& files,
           const QString& programFolder) {
    if (settings.userStore) SweepBeside(settings.userStore->Path());
    // Every user's INI file lives there, whichever this start uses.
    platform::RemoveSaveLeftovers(programFolder, {QStringLiteral("*.ini")}, kMinimumAge);
    if (!files.userFolder.isEmpty()) SweepBeside(stationlist::StationFilePath(files.userFolder));
    SweepBeside(platform::XdgAutostart::FilePath());
}

}  // namespace sb::saveleftovers
