#pragma once
#include <QString>

namespace sb::tempfiles {

// The user's private temporary folder (platform::UserTempFolder()), ending with "/"; ""
// when it cannot be made or is refused.
QString Folder();

// Creates a new empty file "<prefix>XXXX.tmp" (XXXX four hexadecimal digits) in
// Folder(), exclusively, readable by the owner only; returns its path, or "" when
// the folder path is empty or 512 characters or longer, the prefix is not a plain name,
// or no file could be created.
QString NewFile(const QString& prefix);

// Deletes every file of Folder() named prefix + "*.tmp"; failures are ignored.
void DeleteAll(const QString& prefix);

}  // namespace sb::tempfiles
