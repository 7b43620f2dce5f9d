#pragma once
#include <QString>

namespace sb::platform {

// Creates the folder (the last level only, as mkdir does) readable by its owner alone;
// true when it exists afterwards. A folder that exists keeps its mode: the user may have
// chosen it.
bool MakePrivateFolder(const QString& folder);

// The same for every missing level of the path.
bool MakePrivatePath(const QString& path);

// The user's own folder for the program's short-lived files, made on first use: under
// $XDG_RUNTIME_DIR, else under the temporary folder with the user's id in its name, so
// no other local user can take its names. "" when it cannot be made, or when what is
// there is not a folder of the user's own that only the user can enter (a link, a folder
// of someone else's or one open to others is refused, never repaired).
QString UserTempFolder();

}  // namespace sb::platform
