// The alert history file: its bounds (a week, 2,000 entries, one entry per alert and
// station), a file that cannot be read, and what comes back after a restart.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "alerts/AlertHistory.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "support/TestFiles.h"

namespace sb {
namespace {

using alerthistory::HistoryEntry;

// The first and last members stay empty; a test that needs a body or extras sets them on the
// returned alert.
StoredAlert Alert(const QString& id, const QString& code = "75201",
                  const QString& title = "Tornado Warning") {
    return {"", title, code, id, {}};
}

HistoryEntry Entry(const QString& id, const QDateTime& announced) {
    return {Alert(id), "Dallas, TX", announced};
}

// Reduces a list to its ids in the same order, so that one comparison checks both the content and
// the order.
QStringList Ids(const QList<HistoryEntry>& entries) {
    QStringList ids;
    for (const HistoryEntry& entry : entries) ids << entry.alert.id;
    return ids;
}

class AlertHistoryFile : public ::testing::Test {
protected:
    // Points the program's user folder at the temporary folder and stops its clock at kNow, so
    // that the time RecordAnnounced writes is known exactly.
    void SetUp() override {
        p.userFiles.userFolder = dir.path();
        t.clock.now = kNow;
    }
    QString Path() const { return alerthistory::HistoryPath(p.userFiles); }
    // Goes through the file again instead of looking at program state, so the checks see what was
    // really saved, judged as of kNow.
    QList<HistoryEntry> Reread() const { return alerthistory::LoadHistory(Path(), kNow).entries; }

    const QDateTime kNow = QDateTime(QDate(2026, 12, 18), QTime(18, 0), Qt::UTC);
    QTemporaryDir dir;
    test::TestProgram t;
    // Refers to the program inside t, so t must be declared first.
    Program& p = t.program;
};

// What is on file before the pass, what the pass announces, what is kept after it.
struct BoundsCase {
    const char* name;
    // A function, because the entry times are counted back from the fixture's kNow, which does not
    // exist yet when the list of cases is built.
    std::function<QList<HistoryEntry>(const QDateTime& now)> before;
    QList<StoredAlert> announced;
    qsizetype keptCount;
    QStringList firstIds;  // the newest ones, in order
    QString lastId;        // the oldest one kept
};

// GoogleTest finds this overload by the argument's type and prints the case name on a failure,
// where it would otherwise dump the raw bytes of the struct.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }

class AlertHistoryBounds : public AlertHistoryFile,
                           public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(AlertHistoryBounds, KeepsTheNewestWithinAWeekAndOneEntryPerAlert) {
    const BoundsCase& c = GetParam();
    // Puts the earlier history on file first, so that RecordAnnounced has to merge the new alerts
    // with what it reads back.
    ASSERT_TRUE(alerthistory::SaveHistory(Path(), c.before(kNow)));
    alerthistory::RecordAnnounced(p, c.announced);
    const QList<HistoryEntry> kept = Reread();
    // Has to stop the test on a mismatch, since last() below may not be called on an empty list.
    ASSERT_EQ(kept.size(), c.keptCount);
    EXPECT_EQ(Ids(kept).mid(0, c.firstIds.size()), c.firstIds);
    EXPECT_EQ(kept.last().alert.id, c.lastId);
}

// Makes count entries one minute apart, newest first: "old-1" is one minute old and "old-2000" is
// 2,000 minutes old. That is about 33 hours, well inside the week, so the age bound never
// interferes with the cases about the count.
QList<HistoryEntry> EveryMinute(const QDateTime& now, int count) {
    QList<HistoryEntry> entries;
    for (int i = 1; i <= count; ++i)
        entries << Entry(QString("old-%1").arg(i), now.addSecs(-60 * i));
    return entries;
}

// In the count case 2 new alerts join 2,000 old ones; of these 2,002 the oldest two, old-1999 and
// old-2000, are dropped, which leaves old-1998 last. Announcing old-3 again moves it to the front
// and the count stays at 3. The same id under code 10001 is a separate entry, because the station
// code is part of what identifies an entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlertHistoryBounds,
    ::testing::Values(BoundsCase{"AWeekIsKeptAndNoMore",
                                 [](const QDateTime& now) {
                                     // The two entries lie one hour either side of the bound: 7 *
                                     // 24 - 1 = 167 hours is kept, 169 hours is dropped.
                                     return QList<HistoryEntry>{
                                         Entry("6d23h", now.addSecs(-(7 * 24 - 1) * 3600)),
                                         Entry("7d1h", now.addSecs(-(7 * 24 + 1) * 3600))};
                                 },
                                 {Alert("new")},
                                 2,
                                 {"new", "6d23h"},
                                 "6d23h"},
                      BoundsCase{"TheOldestGoBeyond2000",
                                 [](const QDateTime& now) { return EveryMinute(now, 2000); },
                                 {Alert("new-1"), Alert("new-2")},
                                 2000,
                                 {"new-1", "new-2", "old-1"},
                                 "old-1998"},
                      BoundsCase{"AnAlertAnnouncedAgainMovesUpOnce",
                                 [](const QDateTime& now) { return EveryMinute(now, 3); },
                                 {Alert("old-3")},
                                 3,
                                 {"old-3", "old-1", "old-2"},
                                 "old-2"},
                      BoundsCase{"TheSameAlertForTwoStationsIsTwoEntries",
                                 [](const QDateTime& now) { return EveryMinute(now, 1); },
                                 {Alert("old-1", "10001")},
                                 2,
                                 {"old-1", "old-1"},
                                 "old-1"},
                      BoundsCase{"AnAlertTwiceInOnePassIsOneEntry",
                                 [](const QDateTime&) { return QList<HistoryEntry>{}; },
                                 {Alert("A"), Alert("A")},
                                 1,
                                 {"A"},
                                 "A"}),
    [](const auto& param) { return std::string(param.param.name); });

// The second announcement has the same id and code, so it replaces the stored entry: both the
// title and the announced time must be the later ones.
TEST_F(AlertHistoryFile, AnnouncedAgainTheEntryIsTheLatestAlert) {
    alerthistory::RecordAnnounced(p, {Alert("A", "75201", "Tornado Watch")});
    t.clock.now = kNow.addSecs(600);
    alerthistory::RecordAnnounced(p, {Alert("A", "75201", "Tornado Warning")});
    // Read with the advanced time, because Reread would judge the entries as of the earlier kNow.
    const QList<HistoryEntry> kept = alerthistory::LoadHistory(Path(), kNow.addSecs(600)).entries;
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].alert.title, "Tornado Warning");
    EXPECT_EQ(kept[0].announced, kNow.addSecs(600));
}

// Read again as after a restart: every field the alert window shows, and the station's name
// as it was when announced.
TEST_F(AlertHistoryFile, ComesBackWholeAfterARestartInAPrivateFile) {
    // The place stored with an alert is the station's text before its bracket, so this entry must
    // come back as "Dallas, TX".
    p.stations.entries << stationlist::JoinStationEntry("Dallas, TX (Love Field)",
                                                        {"KDAL", "75201", "32.8", "-96.8"});
    // Slots past the count are not treated as stations, so it has to be set along with the
    // entries.
    p.stations.count = 1;
    StoredAlert alert = Alert("urn:oid:2.49.0.1.840.0.1", "75201", "Tornado Warning");
    // The line break and the angle brackets must return unchanged, since the body is compared
    // character for character.
    alert.body = "A tornado was seen near Irving.\n<b>not markup</b>";
    // Every extra gets a text holding its own name, so two swapped fields would show up; the two
    // non-ASCII characters would show a lossy encoding.
    for (int i = 0; i < kAlertExtraCount; ++i)
        alert.extras[size_t(i)] = QString("value of %1 ¦ é").arg(kAlertExtraNames[size_t(i)]);
    alerthistory::RecordAnnounced(p, {alert});
    p.stations.entries.clear();  // the station is gone; its alert keeps its name

    const alerthistory::History read = alerthistory::LoadHistory(Path(), kNow);
    EXPECT_EQ(read.result, alerthistory::ReadResult::Read);
    ASSERT_EQ(read.entries.size(), 1);
    const HistoryEntry& back = read.entries[0];
    EXPECT_EQ(back.alert.body, alert.body);
    EXPECT_EQ(back.alert.title, alert.title);
    EXPECT_EQ(back.alert.code, alert.code);
    EXPECT_EQ(back.alert.id, alert.id);
    EXPECT_EQ(back.alert.extras, alert.extras);
    EXPECT_EQ(back.place, "Dallas, TX");
    EXPECT_EQ(back.announced, kNow);
    // Qt gives the rights of a file's owner twice, as Owner and as User, when the process itself
    // owns the file. The comparison is exact, so any right for the group or for others fails it.
    EXPECT_EQ(QFileInfo(Path()).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// Long alerts: the file stays small enough to be read again, the newest kept.
TEST_F(AlertHistoryFile, ASaveTooLargeToReadDropsTheOldest) {
    // 1,000 entries a minute apart span under 17 hours and are half the permitted count, so only
    // the size limit can drop any.
    QList<HistoryEntry> entries = EveryMinute(kNow, 1000);
    for (HistoryEntry& entry : entries)
        entry.alert.body = QString(10000, QChar('x'));  // 20 MB in all
    ASSERT_TRUE(alerthistory::SaveHistory(Path(), entries));
    EXPECT_LE(QFileInfo(Path()).size(), alerthistory::kMaxFileBytes);
    const alerthistory::History read = alerthistory::LoadHistory(Path(), kNow);
    EXPECT_EQ(read.result, alerthistory::ReadResult::Read);
    // Together the two bounds show that some entries were dropped, but fewer than half.
    EXPECT_GT(read.entries.size(), 500);
    EXPECT_LT(read.entries.size(), 1000);
    EXPECT_EQ(read.entries.first().alert.id, "old-1");
}

struct DamagedCase {
    const char* name;
    // A function, so that the content is made only when its own test runs; the Huge case alone is
    // larger than the size limit.
    std::function<QByteArray()> content;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedHistory : public AlertHistoryFile,
                       public ::testing::WithParamInterface<DamagedCase> {};

// The damaged file is moved aside whole, never written over, and the new alert is kept.
TEST_P(DamagedHistory, IsKeptAsideAndTheHistoryStartsAgain) {
    const QByteArray damaged = GetParam().content();
    test::WriteAll(Path(), damaged);
    // Recording has to read the old history first. That read finds the damage and moves the file,
    // and only then is a new history with the one alert written.
    alerthistory::RecordAnnounced(p, {Alert("new")});
    EXPECT_EQ(p.alerts.historySetAside, Path() + ".damaged");
    // Compared inside EXPECT_TRUE, so that a mismatch in the Huge case does not print megabytes of
    // content.
    EXPECT_TRUE(test::ReadAll(Path() + ".damaged") == damaged);
    EXPECT_EQ(Ids(Reread()), QStringList{"new"});
}

// A valid file of one entry, which the cases below then damage in one place each.
QByteArray OneEntry() {
    return alerthistory::Serialize({Entry("A", QDateTime::currentDateTimeUtc())});
}

// Bytes 0-3 are the format's mark, 4-7 its version, 8-11 the count of entries.
QByteArray Patched(QByteArray bytes, int at, const QByteArray& with) {
    // The array arrives by value, so the caller's bytes stay as they are. As many bytes are
    // replaced as are put in, so the length and the later offsets do not move.
    return bytes.replace(at, with.size(), with);
}

// Offset 12 is the first byte after the 12-byte header and begins the length of the first string;
// 0x7ffffffe claims over two billion there. The patches with zero bytes need the explicit length
// 4, as a plain literal would end at its first zero. CutShort loses the last 7 bytes, while
// BytesAfterTheLastEntry is a whole history with one byte too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHistory,
    ::testing::Values(
        DamagedCase{"Text", [] { return QByteArray(R"({"entries":[]})"); }},
        DamagedCase{"Empty", [] { return QByteArray(); }},
        DamagedCase{"CutShort", [] { return OneEntry().chopped(7); }},
        DamagedCase{"AnotherVersion",
                    [] { return Patched(OneEntry(), 4, QByteArray("\0\0\0\2", 4)); }},
        DamagedCase{"MoreEntriesCountedThanThere",
                    [] { return Patched(OneEntry(), 8, QByteArray("\xff\xff\xff\xff", 4)); }},
        DamagedCase{"AStringLongerThanTheFile",
                    [] { return Patched(OneEntry(), 12, QByteArray("\x7f\xff\xff\xfe", 4)); }},
        DamagedCase{"BytesAfterTheLastEntry", [] { return OneEntry() + "x"; }},
        DamagedCase{"Huge",
                    [] {
                        // A whole history, but more than is ever read.
                        HistoryEntry big = Entry("A", QDateTime::currentDateTimeUtc());
                        // A character takes two bytes in the file, so half of kMaxFileBytes in
                        // characters fills the limit by itself, and the header and other fields
                        // push the file past it.
                        big.alert.body = QString(alerthistory::kMaxFileBytes / 2, QChar('x'));
                        return alerthistory::Serialize({big});
                    }}),
    [](const auto& param) { return std::string(param.param.name); });

// The name ending in ".damaged" is already taken, so the next file must go to ".damaged.2" and
// leave the first untouched.
TEST_F(AlertHistoryFile, ASecondDamagedFileKeepsTheFirst) {
    test::WriteAll(Path() + ".damaged", "first");
    test::WriteAll(Path(), "second");
    const alerthistory::History read = alerthistory::LoadHistory(Path(), kNow);
    EXPECT_EQ(read.result, alerthistory::ReadResult::Damaged);
    EXPECT_EQ(read.setAsidePath, Path() + ".damaged.2");
    EXPECT_EQ(test::ReadAll(Path() + ".damaged"), "first");
    EXPECT_EQ(test::ReadAll(Path() + ".damaged.2"), "second");
    // The history's own path must be free afterwards, because the file was moved and not copied.
    EXPECT_FALSE(QFileInfo::exists(Path()));
}

// An entry without its id cannot be told from another; the others are still read, newest
// first whatever the order on file.
TEST_F(AlertHistoryFile, EntriesWithoutIdAreSkipped) {
    test::WriteAll(Path(), alerthistory::Serialize({Entry("C", kNow.addSecs(-7200)),
                                                    Entry("", kNow.addSecs(-3600)),
                                                    Entry("D", kNow.addSecs(-1800))}));
    const alerthistory::History read = alerthistory::LoadHistory(Path(), kNow);
    // One unusable entry does not make the file damaged: the result is still Read and nothing is
    // set aside.
    EXPECT_EQ(read.result, alerthistory::ReadResult::Read);
    EXPECT_EQ(Ids(read.entries), (QStringList{"D", "C"}));
}

TEST(AlertHistoryInForce, OnlyWhileListedAndBeforeItsEnd) {
    const QDateTime now(QDate(2026, 12, 18), QTime(18, 0), Qt::UTC);
    HistoryEntry entry = Entry("A", now);
    // The set holds keys made by EntryKey, the same form in which StillInForce looks an entry up.
    const QSet<QString> listed{alerthistory::EntryKey(entry.alert)};
    // The entry has no end time yet, so being listed is enough.
    EXPECT_TRUE(alerthistory::StillInForce(entry, listed, now));
    EXPECT_FALSE(alerthistory::StillInForce(entry, {}, now));
    // 12:30 at six hours behind UTC is 18:30 UTC, half an hour after now, so the alert still
    // holds. The 11:30 further down is 17:30 UTC and already past, although the alert is still
    // listed.
    entry.alert.extras[size_t(AlertExtra::Ends)] = "2026-12-18T12:30:00-06:00";
    EXPECT_TRUE(alerthistory::StillInForce(entry, listed, now));
    entry.alert.extras[size_t(AlertExtra::Ends)] = "2026-12-18T11:30:00-06:00";
    EXPECT_FALSE(alerthistory::StillInForce(entry, listed, now));
}

}  // namespace
}  // namespace sb
