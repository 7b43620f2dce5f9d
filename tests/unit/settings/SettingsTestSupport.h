#pragma once
#include <QFile>
#include <QString>

#include "settings/IniOpenSave.h"
#include "settings/ProfileFile.h"

namespace sb::test {

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A settings state in INI mode over folder/name.ini, or in registry mode over folder/store.conf.
inline SettingsState IniSettings(const QString& folder, const QString& name = "Default") {
    SettingsState s;
    s.UseINI = true;
    s.IniUserName = name;
    s.iniFile = std::make_shared<ProfileFile>(folder + "/" + name + ".ini", ProfileDialect::Ini);
    return s;
}

inline SettingsState StoreSettings(const QString& folder) {
    SettingsState s;
    s.userStore = std::make_shared<ProfileFile>(folder + "/store.conf", ProfileDialect::UserStore);
    return s;
}

}  // namespace sb::test
