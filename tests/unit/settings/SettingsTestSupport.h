#pragma once
#include <QFile>
#include <QString>

#include "settings/IniOpenSave.h"
#include "settings/ProfileFile.h"
#include "support/TestFiles.h"

namespace sb::test {

// A settings state in INI mode over folder/name.ini, or in registry mode over folder/store.conf.
inline SettingsState IniSettings(const QString& folder, const QString& name = "Default") {
    SettingsState s;
    s.useIniFile = true;
    s.iniUserName = name;
    s.iniFile = std::make_shared<ProfileFile>(folder + "/" + name + ".ini", ProfileDialect::Ini);
    return s;
}

inline SettingsState StoreSettings(const QString& folder) {
    SettingsState s;
    s.userStore = std::make_shared<ProfileFile>(folder + "/store.conf", ProfileDialect::UserStore);
    return s;
}

}  // namespace sb::test
