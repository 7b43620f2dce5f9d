// Soak checker: the settings store and the station file of a killed program must load and
// hold a whole old or new state. Exit 0 when they do; the reason on stderr otherwise.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "settings/IniOpenSave.h"
#include "settings/ProfileFile.h"
#include "settings/StationList.h"

using namespace sb;

namespace {

int Fail(const QString& why) {
    std::fprintf(stderr, "soak_check: %s\n", qPrintable(why));
    return 1;
}

QString Read(SettingsState& s, const char* section, const QString& key) {
    return IniOpenSave::ReadSetting(s, section, key);
}

}  // namespace

// soak_check MODE STORE_FILE USER_FOLDER STATIONS_ALLOWED
//   MODE ini|store; STATIONS_ALLOWED e.g. "0,3,4": the station counts a whole file may hold.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) return Fail("usage: soak_check ini|store FILE USERFOLDER COUNTS");
    SettingsState settings;
    settings.useIniFile = args[1] == "ini";
    auto file = std::make_shared<ProfileFile>(
        args[2], settings.useIniFile ? ProfileDialect::Ini : ProfileDialect::UserStore);
    (settings.useIniFile ? settings.iniFile : settings.userStore) = file;
    if (!QFile::exists(args[2])) return Fail("the settings file is gone");
    for (const char* key : {"UseINI", "Version"})
        if (Read(settings, "Misc", key).isEmpty())
            return Fail(QStringLiteral("Misc/%1 is missing: a torn settings file").arg(key));
    const QString count = Read(settings, "Alerts", "Count");
    for (int n = 1; n <= count.toInt(); ++n)
        for (const char* field : {"title", "id", "zipcode", "body"})
            if (Read(settings, "Alerts", field + QString::number(n)).isEmpty())
                return Fail(QStringLiteral("alert %1 has no %2 though Count is %3")
                                .arg(n)
                                .arg(field, count));
    StationListState stations;
    stationlist::LoadStations(stations, args[3]);
    if (!args[4].split(u',').contains(QString::number(stations.count)))
        return Fail(
            QStringLiteral("%1 stations, expected one of %2").arg(stations.count).arg(args[4]));
    for (int i = 0; i < stations.count; ++i)
        if (stationlist::SplitStationEntry(stations.entries[i]).LocationCode().isEmpty())
            return Fail("a station entry lost its hidden fields");
    return 0;
}
