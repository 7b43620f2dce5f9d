#pragma once
#include <QString>

namespace sb::platform {

// Creates the folder (the last level only, as mkdir does) readable by its owner alone;
// true when it exists afterwards. A folder that exists keeps its mode: the user may have
// chosen it.
bool MakePrivateFolder(const QString& folder);

// The same for every missing level of the path.
bool MakePrivatePath(const QString& path);

}  // namespace sb::platform
