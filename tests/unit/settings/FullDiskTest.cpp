#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "SettingsTestSupport.h"
#include "settings/StationList.h"

using namespace sb;
using namespace sb::test;

// On a full disk a save must fail and leave the old file whole. Needs the right to mount a
// small tmpfs (root in CI); skipped elsewhere.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) != 0)
            GTEST_SKIP() << "no right to mount a tmpfs";
        mounted = true;
    }
    void TearDown() override {
        if (mounted) QProcess::execute("umount", {dir.path()});
    }
    void FillTheDisk() {
        QFile filler(dir.path() + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    QTemporaryDir dir;
    bool mounted = false;
};

TEST_F(FullDisk, SettingsAndStationFilesKeepTheirOldContent) {
    for (bool ini : {true, false}) {
        SettingsState settings = ini ? IniSettings(dir.path()) : StoreSettings(dir.path());
        IniOpenSave::WriteSetting(settings, "Misc", "Runs", "7");
    }
    ASSERT_TRUE(stationlist::SaveStations({"one", "two"}, dir.path()));
    FillTheDisk();
    for (bool ini : {true, false}) {
        SettingsState settings = ini ? IniSettings(dir.path()) : StoreSettings(dir.path());
        IniOpenSave::WriteSetting(settings, "Misc", "Runs", QString(8000, u'8'));
        SettingsState reader = ini ? IniSettings(dir.path()) : StoreSettings(dir.path());
        EXPECT_EQ(IniOpenSave::ReadSetting(reader, "Misc", "Runs"), "7") << ini;
        EXPECT_EQ(IniOpenSave::ReadSetting(settings, "Misc", "Runs"), "7") << ini;
    }
    QStringList many(500, QString(100, u's'));
    EXPECT_FALSE(stationlist::SaveStations(many, dir.path()));
    StationListState stations;
    stationlist::LoadStations(stations, dir.path());
    EXPECT_EQ(stations.count, 2);
}
