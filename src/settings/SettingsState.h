#pragma once
#include <QString>
#include <memory>

namespace sb {

class ProfileFile;

// State of the settings store, decided once at start-up.
struct SettingsState {
    bool useIniFile = false;
    QString iniUserName;
    std::shared_ptr<ProfileFile> iniFile;    // program folder + iniUserName + ".ini"
    std::shared_ptr<ProfileFile> userStore;  // the per-user store ("registry mode")
    // A write of the active store could not be saved (a folder that cannot be written);
    // cleared once the user has been told.
    bool unsavedWrite = false;
};

}  // namespace sb
