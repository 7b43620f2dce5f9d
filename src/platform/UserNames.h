#pragma once
#include <QString>

namespace sb::platform {

// What the program calls "Username": $USER, else the login name.
QString UserName();
// What the program calls "APPDATA": $XDG_DATA_HOME, else ~/.local/share.
QString AppDataFolder();

}  // namespace sb::platform
