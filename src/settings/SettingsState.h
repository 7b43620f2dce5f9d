#pragma once
#include <QString>
#include <memory>

namespace sb {

class ProfileFile;

// State of the settings store, decided once at start-up.
struct SettingsState {
    bool UseINI = false;
    QString IniUserName;
    std::shared_ptr<ProfileFile> iniFile;    // program folder + IniUserName + ".ini"
    std::shared_ptr<ProfileFile> userStore;  // the per-user store ("registry mode")
};

}  // namespace sb
