/*
 * Checks how a station entry splits into display text and hidden fields at a run of a hundred
 * blanks, and how a list of entries is loaded from and saved to a file. The file tests share a
 * fixture that writes raw bytes into a temporary folder and loads them into one state, so a second
 * load starts from the list the first one left.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SettingsTestSupport.h"
#include "settings/StationList.h"

using namespace sb;
using namespace sb::test;
using stationlist::LoadStations;

namespace {
const QString kBlanks(100, u' ');
const QString kDallas = "Dallas, TX (Love Field)" + kBlanks + "KDAL***75209***32.85***-96.85";
}  // namespace

TEST(StationEntry, SplitsIntoDisplayTextAndHiddenFields) {
    const StationEntryParts parts = stationlist::SplitStationEntry(kDallas);
    EXPECT_EQ(parts.displayText, "Dallas, TX (Love Field)");
    ASSERT_TRUE(parts.hasHiddenFields);
    EXPECT_EQ(parts.hiddenFields, QStringList({"KDAL", "75209", "32.85", "-96.85"}));
    EXPECT_EQ(parts.LocationCode(), "75209");
    EXPECT_EQ(stationlist::JoinStationEntry(parts.displayText, parts.hiddenFields), kDallas);
}

TEST(StationEntry, WithoutTheSeparatorHasNoHiddenFields) {
    // 99 blanks are one short of the separator, so the whole string stays display text.
    const StationEntryParts parts =
        stationlist::SplitStationEntry("Dallas" + QString(99, u' ') + "x");
    EXPECT_FALSE(parts.hasHiddenFields);
    EXPECT_EQ(parts.LocationCode(), "");
}

TEST(StationEntry, TheFirstRunOfHundredBlanksSeparates) {
    // Of the 150 blanks the first 100 separate; the other 50 stay in front of the first hidden
    // field.
    const StationEntryParts parts =
        stationlist::SplitStationEntry("A" + QString(150, u' ') + "id***0123");
    EXPECT_EQ(parts.displayText, "A");
    EXPECT_EQ(parts.HiddenField(0), QString(50, u' ') + "id");
    EXPECT_EQ(parts.LocationCode(), "0123");
}

class StationFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    StationListState stations;
    void Load(const QByteArray& content) {
        WriteAll(stationlist::StationFilePath(dir.path()), content);
        LoadStations(stations, dir.path());
    }
};

TEST_F(StationFileTest, EmptyLinesAreSkipped) {
    Load("one\r\n\r\ntwo\r\n");
    EXPECT_EQ(stations.count, 2);
    EXPECT_EQ(stations.entries.mid(0, 3), QStringList({"one", "two", ""}));
}

TEST_F(StationFileTest, TheListGrowsByTenAndAlwaysEndsInASpareSlot) {
    QByteArray ten;
    for (int i = 0; i < 10; ++i) ten += "s" + QByteArray::number(i) + "\r\n";
    Load(ten);
    EXPECT_EQ(stations.count, 10);
    // Ten entries would fit in 11 slots with one spare, yet the list has already grown by another
    // ten. The shorter file below brings it back to 11.
    EXPECT_EQ(stations.entries.size(), 21);
    Load("a\r\nb");  // a last line without CR LF counts too
    EXPECT_EQ(stations.count, 2);
    EXPECT_EQ(stations.entries.size(), 11);
}

TEST_F(StationFileTest, AMissingFileKeepsTheListAndAnEmptyFileEmptiesIt) {
    stations.entries = {"kept", ""};
    stations.count = 1;
    // Nothing has been written to the folder yet, so this load finds no file.
    LoadStations(stations, dir.path());
    EXPECT_EQ(stations.count, 1);
    Load("");
    EXPECT_EQ(stations.count, 0);
}

TEST_F(StationFileTest, SaveWritesOneCrLfLinePerEntryAndReloadsTheSame) {
    // The empty entry gets no line, and the line feed becomes a blank, since a break inside an
    // entry could split it on reload.
    ASSERT_TRUE(stationlist::SaveStations({kDallas, "", "Second\nwith break"}, dir.path()));
    EXPECT_EQ(ReadAll(stationlist::StationFilePath(dir.path())),
              (kDallas + "\r\nSecond with break\r\n").toUtf8());
    LoadStations(stations, dir.path());
    EXPECT_EQ(stations.count, 2);
    EXPECT_EQ(stations.entries[0], kDallas);
}
