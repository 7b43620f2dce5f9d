#pragma once
#include <QString>

namespace sb::modRandomFile {

// The user's private temporary folder (platform::UserTempFolder()), ending with "/"; ""
// when it cannot be made or is refused.
QString GetTempFolder();

// Creates a new empty file "<prefix>XXXX.tmp" (XXXX four hexadecimal digits) in
// GetTempFolder(), exclusively, readable by the owner only; returns its path, or "" when
// the folder path is empty or 512 characters or longer, the prefix is not a plain name,
// or no file could be created.
QString MakeTempFileName(const QString& prefix);

// Deletes every file of GetTempFolder() named prefix + "*.tmp"; failures are ignored.
void DeleteTempFiles(const QString& prefix);

}  // namespace sb::modRandomFile
