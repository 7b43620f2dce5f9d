#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include "SettingsTestSupport.h"
#include "settings/StationList.h"

using namespace sb;
using namespace sb::test;

namespace {

QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(42);
    for (char& b : bytes) b = char(generator.bounded(256));
    return bytes;
}

struct BadFileCase {
    const char* name;
    QByteArray (*content)();
};

const BadFileCase kBadFiles[] = {
    {"Truncated", [] { return QByteArray("[Misc]\r\nRUNS=4\r\n[Opt"); }},
    {"Binary", [] { return RandomBytes(64 * 1024); }},
    {"Latin1", [] { return QByteArray("[Misc]\r\nRUNS=4\r\nNAME=Z\xfcrich\r\n"); }},
    {"Huge", [] { return QByteArray("[Misc]\r\nRUNS=4\r\n") + QByteArray(100 << 20, 'k'); }},
    {"OnlyNewlines", [] { return QByteArray(1 << 20, '\n'); }},
};

}  // namespace

class BadSettingsFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadSettingsFile, LoadsWhatItCanInEitherStore) {
    QTemporaryDir dir;
    const QByteArray content = GetParam().content();
    for (bool ini : {true, false}) {
        const QString path = dir.path() + (ini ? "/Default.ini" : "/store.conf");
        WriteAll(path, content);
        SettingsState settings = ini ? IniSettings(dir.path()) : StoreSettings(dir.path());
        const QString runs = IniOpenSave::ReadSetting(settings, "Misc", "RUNS");
        if (content.startsWith("[Misc]\r\nRUNS=4")) EXPECT_EQ(runs, "4");
        IniOpenSave::WriteSetting(settings, "Misc", "Version", "1.0.2");
        EXPECT_EQ(IniOpenSave::ReadSetting(settings, "Misc", "Version"), "1.0.2");
    }
}

TEST_P(BadSettingsFile, StationFileLoadsWhatItCan) {
    QTemporaryDir dir;
    WriteAll(stationlist::StationFilePath(dir.path()), GetParam().content());
    StationListState stations;
    stationlist::LoadStations(stations, dir.path());
    EXPECT_GE(stations.count, 0);
    EXPECT_GT(stations.entries.size(), stations.count);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSettingsFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BadSettingsFile, Latin1TextIsReadAsLatin1) {
    QTemporaryDir dir;
    WriteAll(dir.path() + "/Default.ini", "[Misc]\r\nNAME=Z\xfcrich\r\n");
    SettingsState settings = IniSettings(dir.path());
    EXPECT_EQ(IniOpenSave::ReadSetting(settings, "Misc", "Name"), QString::fromUtf8("Zürich"));
}
