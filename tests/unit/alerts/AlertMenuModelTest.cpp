/*
 * Checks how saved stations and stored alerts become menu entries, and how a chosen entry leads
 * back to a station code and a web page. The fixture puts stations into the program and alerts
 * into a temporary settings store; BuildAlertEntries then returns the entries and also fills the
 * program's map from entry id to code. AlertCodeForEntry reads that map, so it only answers for
 * entries that have been built before. Further tests cover captions that would look alike,
 * repeated alerts, the range of ids and the grouping by station.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include "AlertTestSupport.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/StoredAlerts.h"
#include "settings/StationList.h"
#include "support/AlertMenuEntries.h"
#include "support/FakeSeams.h"

namespace sb {
namespace {

// Joins the shown text with four hidden fields; the second is the code by which alerts find their
// station, and the other three are fixed.
QString Station(const QString& display, const QString& code) {
    return stationlist::JoinStationEntry(display, {"KDFW", code, "32.9", "-97.0"});
}

class AlertMenuModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        program().settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
        program().addresses.weatherSiteUrl = "https://weather.example";
        program().addresses.siteReferralCode = "z1234";
        // The entries vary on purpose: one has a bracket, one has blanks around its name, and one
        // has no hidden fields, so the lookup by code must get past it.
        SetStations({Station("Dallas (Love Field), TX", "75201"), Station("  New York  ", "10001"),
                     "Broken entry without hidden fields"});
    }
    Program& program() { return fixture.program; }
    void SetStations(const QStringList& entries) {
        // Entries and count have to change together, since the count decides how many slots are
        // read as stations.
        program().stations.entries = entries;
        program().stations.count = int(entries.size());
    }
    // Writes the settings keys directly and stores no ids, so these alerts can be told apart only
    // by title and code. Store, in contrast, saves whole alerts through ReplaceStoredAlerts.
    void StoreAlerts(const QList<std::pair<QString, QString>>& titleAndCode) {
        IniOpenSave::SettingsBatch batch(program().settings);
        int n = 0;
        for (const auto& [title, code] : titleAndCode) {
            // Stored alerts are numbered from 1, so the first pair becomes title1 and zipcode1,
            // and after the loop n is the count.
            const QString number = QString::number(++n);
            IniOpenSave::WriteSetting(program().settings, "Alerts", "title" + number, title);
            IniOpenSave::WriteSetting(program().settings, "Alerts", "zipcode" + number, code);
        }
        IniOpenSave::WriteSetting(program().settings, "Alerts", "Count", QString::number(n));
    }
    void Store(const QList<StoredAlert>& alerts) {
        ReplaceStoredAlerts(program().settings, alerts);
    }
    QStringList Captions(const QList<AlertMenuEntry>& entries) {
        QStringList captions;
        for (const AlertMenuEntry& e : entries) captions << e.caption;
        return captions;
    }

    QTemporaryDir dir;
    test::TestProgram fixture;
};

TEST_F(AlertMenuModelTest, PlaceIsTheFirstMatchingStationsTextBeforeItsBracket) {
    // The station's text is "Dallas (Love Field), TX": everything from the bracket on is left out,
    // the state too, and the blank before it is trimmed.
    EXPECT_EQ(StationPlaceForCode(program(), "75201"), "Dallas");
    EXPECT_EQ(StationPlaceForCode(program(), "10001"), "New York");
    EXPECT_EQ(StationPlaceForCode(program(), "99999"), "");
    program().stations.count = 1;  // slots past the count are not stations
    EXPECT_EQ(StationPlaceForCode(program(), "10001"), "");
}

TEST_F(AlertMenuModelTest, CaptionsAreCutAndMappedToTheirCodes) {
    const QString longTitle = "Severe Thunderstorm Warning until 9 PM";  // 47 with the place
    Store({{{}, "Tornado Warning", "75201", "KFWD.TO.W.0001.2026", {}},
           {{}, longTitle, "75201", "KFWD.SV.W.0002.2026", {}},  // cut to 40 + "...)"
           {{}, "Flood Watch", "10001", "KOKX.FA.A.0003.2026", {}}});
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    // "Dallas (" takes 8 characters, the title 38 and the closing bracket 1, which makes 47. The
    // caption keeps the first 40, so 32 characters of the title remain, and the 4 of "...)" bring
    // it to 44.
    EXPECT_EQ(Captions(entries), (QStringList{"Dallas (Tornado Warning)",
                                              "Dallas (Severe Thunderstorm Warning unti...)",
                                              "New York (Flood Watch)"}));
    EXPECT_EQ(entries[1].caption.size(), 44);
    EXPECT_EQ(entries[1].title, longTitle) << "the tooltip shows what the caption cuts";
    EXPECT_EQ(test::MenuEntryCodes(program().alerts), "1000(75201),1001(75201),1002(10001)");
    // Ids run from 1000 in the order of the entries, so 1002 is the third alert. An id that no
    // alert entry has, such as 100 or the station id 8001, gives an empty code.
    EXPECT_EQ(AlertCodeForEntry(program(), 1002), "10001");
    EXPECT_EQ(AlertCodeForEntry(program(), 100), "");
    EXPECT_EQ(AlertCodeForEntry(program(), 8001), "");
    for (const AlertMenuEntry& e : entries) {
        // Alert ids must stay below the first station id, so that one number tells which kind of
        // entry was chosen.
        EXPECT_TRUE(e.id < kAddNewStationId && e.id > 0);
        EXPECT_EQ(AlertCodeForEntry(program(), e.id), e.code);
    }
}

TEST_F(AlertMenuModelTest, CaptionsHoldNoLeadingBlankAndNoWideGap) {
    Store({{{}, "Tornado Warning", "99999", "A-1", {}},  // no station has this code
           {{}, "Flood   Watch\tfor\t\tthe  area ", "75201", "A-2", {}}});
    // Without a place the caption starts at the bracket, with no blank before it. Tabs and runs of
    // blanks become one blank, and the blank at the end of the title is dropped.
    EXPECT_EQ(Captions(BuildAlertEntries(program())),
              (QStringList{"(Tornado Warning)", "Dallas (Flood Watch for the area)"}));
}

// Two alerts of one event name at one station: the end time tells them apart, else the area;
// with neither different they stay as they are.
struct AlikeCase {
    const char* name;
    QString secondEnds;
    QString secondArea;
    QStringList captions;
};
void PrintTo(const AlikeCase& c, std::ostream* out) { *out << c.name; }

class AlikeAlerts : public AlertMenuModelTest, public ::testing::WithParamInterface<AlikeCase> {};

TEST_P(AlikeAlerts, CaptionsTellThemApart) {
    // The title has two blanks on purpose: the alerts must count as having the same name, and the
    // captions must show a single blank.
    auto flood = [](const QString& id, const QString& ends, const QString& area) {
        StoredAlert alert{{}, "Flood  Watch", "75201", id, {}};
        alert.extras[size_t(AlertExtra::Ends)] = ends;
        alert.extras[size_t(AlertExtra::Area)] = area;
        return alert;
    };
    // The last alert repeats the name and even the id of the first, but belongs to another
    // station, so its caption stays plain in all four cases.
    Store({flood("A", "2026-04-02T19:00:00-00:00", "Linn, IA"),
           {{}, "Tornado Warning", "75201", "C", {}},
           flood("B", GetParam().secondEnds, GetParam().secondArea),
           {{}, "Flood Watch", "10001", "A", {}}});
    EXPECT_EQ(Captions(BuildAlertEntries(program())), GetParam().captions);
}

// 14:00 at five hours behind UTC is 19:00 UTC, the same moment as the first alert's end, so the
// area has to decide although the two texts differ. An end missing on one side also leaves it to
// the area. A long area is cut to 24 characters and the title shortened to "Flood W...", which
// keeps the caption at 44 characters, the same length as a cut caption without an area.
INSTANTIATE_TEST_SUITE_P(
    Captions, AlikeAlerts,
    ::testing::Values(
        AlikeCase{"ByTheEnd",
                  "2026-04-03T01:00:00+00:00",
                  "Linn, IA",
                  {"Dallas (Flood Watch until Thu 7:00 PM)", "Dallas (Tornado Warning)",
                   "Dallas (Flood Watch until Fri 1:00 AM)", "New York (Flood Watch)"}},
        AlikeCase{"ByTheAreaWhenTheEndsAreOne",
                  "2026-04-02T14:00:00-05:00",
                  "Benton, IA; Johnson County, IA",
                  {"Dallas (Flood Watch Linn, IA)", "Dallas (Tornado Warning)",
                   "Dallas (Flood W... Benton, IA; Johnson Coun)", "New York (Flood Watch)"}},
        AlikeCase{"ByTheAreaWhenOneHasNoEnd",
                  "",
                  "Benton, IA",
                  {"Dallas (Flood Watch Linn, IA)", "Dallas (Tornado Warning)",
                   "Dallas (Flood Watch Benton, IA)", "New York (Flood Watch)"}},
        AlikeCase{"NothingTellsThemApart",
                  "2026-04-02T19:00:00Z",
                  "Linn, IA",
                  {"Dallas (Flood Watch)", "Dallas (Tornado Warning)", "Dallas (Flood Watch)",
                   "New York (Flood Watch)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertMenuModelTest, NoCountMeansNoEntriesAndTheOldMapStays) {
    // Fills the map by hand, so that a build which cleared it before looking at the count would be
    // noticed.
    program().alerts.alertMenuEntries = {{1000, {"A-1", "75201"}}};
    // A missing, zero, negative or non-numeric count is treated alike: the build returns early
    // with no entries and does not touch the map.
    for (const QString& count : {QString(), QString("0"), QString("-2"), QString("abc")}) {
        IniOpenSave::WriteSetting(program().settings, "Alerts", "Count", count);
        EXPECT_TRUE(BuildAlertEntries(program()).isEmpty()) << count.toStdString();
        EXPECT_EQ(test::MenuEntryCodes(program().alerts), "1000(75201)");
    }
}

TEST_F(AlertMenuModelTest, HostileCodesAndTitlesKeepMapAndAddressesIntact) {
    // The code holds characters that have a meaning of their own in an address: "&" starts another
    // query item and "#" starts the fragment. Its brackets and comma would upset a map kept as
    // plain text.
    const QString code = "1(2),3&requesttype=1#x";
    SetStations({Station("Evil <b>&Co", code)});
    StoreAlerts({{"<i>x</i>\n&amp;", code}, {"Second", "75201"}});
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].caption, "Evil <b>&Co (<i>x</i> &amp;)")
        << "kept as text, the break a blank";
    // Both entries must still lead to their own codes; a map split at the wrong character would
    // shift or shorten them.
    EXPECT_EQ(AlertCodeForEntry(program(), entries[0].id), code);
    EXPECT_EQ(AlertCodeForEntry(program(), entries[1].id), "75201");

    const QUrl alertPage(AlertPageUrl(program().addresses, code));
    const QUrlQuery query(alertPage);
    EXPECT_EQ(query.queryItemValue("loc", QUrl::FullyDecoded), code);
    // The page address has five items of its own. An unescaped "&" in the code would add
    // requesttype as a sixth, and an unescaped "#" would cut the code short and fill the fragment
    // checked next.
    EXPECT_EQ(query.queryItems().size(), 5);
    EXPECT_TRUE(alertPage.fragment().isEmpty());
    const QUrlQuery stationQuery{QUrl(StationPageUrl(program().addresses, code))};
    EXPECT_EQ(stationQuery.queryItemValue("loc", QUrl::FullyDecoded), code);
    EXPECT_EQ(stationQuery.queryItems().size(), 5);
}

// The two pages share one path but differ in their query: nav_section is 1 for a station and 45
// for an alert, and loc_country or lang_id goes with it. The code is handled as text, so the
// leading zero of "065432" must survive.
TEST_F(AlertMenuModelTest, PageAddressesForAnOrdinaryCode) {
    EXPECT_EQ(StationPageUrl(program().addresses, "75201"),
              "https://weather.example/Common/SearchResults.html?loc=75201&is_search=true"
              "&nav_section=1&loc_country=WORLD&zcode=z1234");
    EXPECT_EQ(AlertPageUrl(program().addresses, "065432"),
              "https://weather.example/Common/SearchResults.html?zcode=z1234&nav_section=45"
              "&lang_id=en-us&is_search=true&loc=065432");
}

TEST_F(AlertMenuModelTest, StationEntriesStopAtTheFirstEmptySlot) {
    SetStations({Station("One", "1"), Station("Two", "2"), QString(), Station("Four", "4")});
    const QList<StationMenuEntry> entries = BuildStationEntries(program());
    // Four entries are the two fixed ones, Add New Station and the separator, plus One and Two.
    // The empty third slot ends the list, so Four is never reached.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].caption, "Add New Station...");
    EXPECT_EQ(entries[0].id, 8000);
    EXPECT_TRUE(entries[1].separator);
    EXPECT_EQ(entries[1].id, 9999);
    EXPECT_EQ(entries[2].caption, "One");
    EXPECT_EQ(entries[2].id, 8001);
    EXPECT_EQ(entries[3].id, 8002);
    // Building the entries also corrects the program's count, here from 4 to 2, so later lookups
    // no longer see the slots after the gap.
    EXPECT_EQ(program().stations.count, 2);

    SetStations({});
    // The two fixed entries are there even when no station is saved.
    EXPECT_EQ(BuildStationEntries(program()).size(), 2);
    EXPECT_EQ(program().stations.count, 0);
}

TEST_F(AlertMenuModelTest, ManyDistinctAlertsStayWithinTheAlertIdRange) {
    QList<std::pair<QString, QString>> alerts;
    // The titles must differ, because alerts without an id are taken as repeats when title and
    // code are the same.
    for (int i = 0; i < 7100; ++i) alerts.append({"Alert " + QString::number(i), "75201"});
    StoreAlerts(alerts);
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    // The ids 1000 to 7999 give room for 7,000 entries. The next id would be 8000, which belongs
    // to Add New Station, so the last 100 alerts are left out.
    ASSERT_EQ(entries.size(), 7000);
    EXPECT_EQ(entries.front().id, 1000);
    EXPECT_EQ(entries.back().id, 7999);
}

// Stored alerts as (title, code, id); the list keeps one entry per station and alert.
struct ListingCase {
    const char* name;
    QList<std::array<QString, 3>> stored;
    QStringList captions;
};

// Lets GoogleTest name the case in a failure message instead of printing the bytes of the struct.
void PrintTo(const ListingCase& c, std::ostream* out) { *out << c.name; }

class AlertListing : public AlertMenuModelTest,
                     public ::testing::WithParamInterface<ListingCase> {};

// Saves the alerts with their ids and compares the whole list of captions, so a wrongly dropped
// entry, an extra one or a changed order would fail.
TEST_P(AlertListing, OneEntryPerStationAndWholeId) {
    QList<StoredAlert> alerts;
    for (const auto& [title, code, id] : GetParam().stored)
        alerts.append({{}, title, code, id, {}});
    Store(alerts);
    EXPECT_EQ(Captions(BuildAlertEntries(program())), GetParam().captions);
}

// With 52 characters this is longer than a caption can show, so whatever the cases append to it is
// cut off, and alerts that differ only there look the same in the menu.
const QString kLongStatement = "Special Weather Statement for northern Dallas County";

// An alert is a repeat only when both station code and id match; the first one stays, even if a
// later one has a new title. Ids are compared whole, so "KFWD.FA.A.0001" and "KFWD.FA.A.00010" are
// two alerts. Without ids the full title decides, not the cut caption: of the three stored in the
// last case, the two equal ones become one entry and the one ending in " CDT" gets its own.
INSTANTIATE_TEST_SUITE_P(
    Ids, AlertListing,
    ::testing::Values(
        ListingCase{"RepeatedIdOnce",
                    {{"Tornado Warning", "75201", "A"}, {"Tornado Warning", "75201", "A"}},
                    {"Dallas (Tornado Warning)"}},
        ListingCase{
            "UpdateOfAnIdKeepsTheFirst",
            {{"Tornado Warning", "75201", "A"}, {"Tornado Warning (updated)", "75201", "A"}},
            {"Dallas (Tornado Warning)"}},
        ListingCase{"SameFirstFortyCharactersTwoIds",
                    {{kLongStatement + " until 9 PM", "75201", "A"},
                     {kLongStatement + " until 10 PM", "75201", "B"}},
                    {"Dallas (Special Weather Statement for no...)",
                     "Dallas (Special Weather Statement for no...)"}},
        ListingCase{"IdsSharingAPrefix",
                    {{"Flood Watch", "75201", "KFWD.FA.A.0001"},
                     {"Flood Watch", "75201", "KFWD.FA.A.00010"}},
                    {"Dallas (Flood Watch)", "Dallas (Flood Watch)"}},
        ListingCase{"SameIdForTwoStations",
                    {{"Flood Watch", "75201", "A"}, {"Flood Watch", "10001", "A"}},
                    {"Dallas (Flood Watch)", "New York (Flood Watch)"}},
        ListingCase{"CaptionInsideAnotherIsListed",
                    {{"Tornado Warning", "75201", "A"}, {"Tornado Warning", "55555", "B"}},
                    {"Dallas (Tornado Warning)", "(Tornado Warning)"}},
        ListingCase{"WithoutIdsTheWholeTitleCounts",
                    {{kLongStatement, "75201", ""},
                     {kLongStatement, "75201", ""},
                     {kLongStatement + " CDT", "75201", ""}},
                    {"Dallas (Special Weather Statement for no...)",
                     "Dallas (Special Weather Statement for no...)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored alerts for two stations in turn, the last `repeats` of them a copy of the first.
struct SubmenuCase {
    // In each case repeats must be less than stored, unless both are 0, because the copies are
    // taken from an alert already in the list.
    const char* name;
    int stored;
    int repeats;
    bool byStation;
};

void PrintTo(const SubmenuCase& c, std::ostream* out) { *out << c.name; }

class AlertSubmenuRule : public AlertMenuModelTest,
                         public ::testing::WithParamInterface<SubmenuCase> {};

TEST_P(AlertSubmenuRule, MoreThanTwelveEntriesGoByStation) {
    const SubmenuCase& c = GetParam();
    QList<StoredAlert> alerts;
    for (int i = 0; i < c.stored; ++i) {
        // The last alerts copy the first, id included, so they must not add entries. The others
        // share the title "Alert" and differ by the number used as their id.
        if (i >= c.stored - c.repeats)
            alerts.append(alerts.front());
        else
            alerts.append({{}, "Alert", i % 2 ? "10001" : "75201", QString::number(i), {}});
    }
    Store(alerts);
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    // The rule is given the number of entries built, not the number of alerts stored, so repeats
    // do not push the menu over the limit.
    EXPECT_EQ(ListsAlertsByStation(entries.size()), c.byStation) << entries.size();
}

// The limit lies between 12 and 13. With 13 stored and one of them a repeat, 12 entries remain and
// the list stays flat.
INSTANTIATE_TEST_SUITE_P(Counts, AlertSubmenuRule,
                         ::testing::Values(SubmenuCase{"Twelve", 12, 0, false},
                                           SubmenuCase{"Thirteen", 13, 0, true},
                                           SubmenuCase{"ThirteenStoredOneRepeated", 13, 1, false},
                                           SubmenuCase{"None", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlertMenuModelTest, GroupsFollowTheFirstEntryOfEachStation) {
    // "Dallas, TX" has no bracket and is used whole, comma included, while "New York (Central
    // Park)" is cut before its bracket.
    SetStations({Station("Dallas, TX", "75201"), Station("New York (Central Park)", "10001")});
    Store({{{}, "Tornado Warning", "75201", "A", {}},
           {{}, "Flood Watch", "10001", "B", {}},
           {{}, "Heat Advisory", "55555", "C", {}},  // no saved station has this code
           {{}, "Flood Watch", "75201", "D", {}},
           {{}, "Wind Advisory", "75201", "E", {}}});
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    const QList<AlertMenuGroup> groups = GroupAlertsByStation(program(), entries);
    // Groups come in the order in which each station first appears: entries 0, 3 and 4 go to
    // Dallas, 1 to New York and 2 to the code no station has. That last group is captioned with
    // the code itself.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].caption, "Dallas, TX (3 alerts)");
    EXPECT_EQ(groups[1].caption, "New York (1 alert)");
    EXPECT_EQ(groups[2].caption, "55555 (1 alert)");
    EXPECT_EQ(Captions(groups[0].entries),
              (QStringList{"Dallas, TX (Tornado Warning)", "Dallas, TX (Flood Watch)",
                           "Dallas, TX (Wind Advisory)"}));
    // Grouping must not number the entries again. The third Dallas entry is the fifth one built
    // and keeps its id 1004, by which AlertCodeForEntry finds its code.
    EXPECT_EQ(groups[0].entries[2].id, entries[4].id) << "ids stay those of the map";
    EXPECT_EQ(groups[2].entries[0].id, entries[2].id);
}

TEST_F(AlertMenuModelTest, EntriesCarryTheSeverityTheSourceGave) {
    StoredAlert severe{{}, "Tornado Warning", "75201", "A", {}};
    // The severity is stored as an extra and must reach the entry as the same text; an alert
    // without one gets an empty text, not a default level.
    severe.extras[size_t(AlertExtra::Severity)] = "Extreme";
    Store({severe, {{}, "Flood Watch", "75201", "B", {}}});
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].severity, "Extreme");
    EXPECT_EQ(entries[1].severity, "");
}

}  // namespace
}  // namespace sb
