// Helper process for the kill test: rewrites one settings file generation after
// generation until it is killed. Every generation writes the same keys with one value.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "settings/IniOpenSave.h"
#include "settings/ProfileFile.h"
#include "settings/StationList.h"

using namespace sb;

// Needs exactly two arguments, the mode and the folder, and returns 2 otherwise. After that the
// loop has no exit of its own.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) return 2;
    const QString mode = args[1];
    const QString folder = args[2];
    SettingsState settings;
    settings.useIniFile = mode == "ini";
    settings.iniFile = std::make_shared<ProfileFile>(folder + "/Default.ini", ProfileDialect::Ini);
    settings.userStore =
        std::make_shared<ProfileFile>(folder + "/store.conf", ProfileDialect::UserStore);
    for (int generation = 1;; ++generation) {
        const QString value = QStringLiteral("gen-%1-").arg(generation) + QString(200, u'v');
        if (mode == "stations") {
            QStringList entries;
            for (int i = 0; i < 50; ++i) entries << value + QString::number(i);
            stationlist::SaveStations(entries, folder);
        } else {
            // The batch lives until the end of this block and so spans all fifty writes. The kill
            // test expects them to reach the file as one generation.
            IniOpenSave::SettingsBatch batch(settings);
            for (int i = 0; i < 50; ++i)
                IniOpenSave::WriteSetting(settings, "Gen", "k" + QString::number(i), value);
        }
        if (generation == 1) {
            // Said only after the first save, when there is a file to check. Output to a pipe is
            // buffered, so without the flush the waiting parent would not see it.
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
