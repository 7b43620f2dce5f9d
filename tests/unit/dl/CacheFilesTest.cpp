// The NWS cache on disk: answers and alert keys read back as written, damage read as
// nothing, and both kept within their bounds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AlertKeyStore.h"
#include "CacheFolder.h"
#include "RequestSpacing.h"
#include "ResponseCache.h"
#include "support/TestEnvironment.h"

namespace {

using dl::CachedAnswer;
using dl::ResponseCache;

const std::string kUrl =
    "https://api.weather.gov/alerts/active?point=32.7904,-96.8044&status=actual";

class CacheFilesTest : public ::testing::Test {
protected:
    std::string Folder() const { return dir.path().toStdString(); }
    // Lists answer entries only, so locks, temporary files and the victim file in the same folder
    // are not counted.
    QStringList Entries() const {
        return QDir(dir.path()).entryList({QStringLiteral("*.answer")}, QDir::Files);
    }
    QTemporaryDir dir;
};

TEST_F(CacheFilesTest, AnAnswerReadsBackForItsAddressOnly) {
    const ResponseCache cache(Folder());
    // The body contains a blank line, which is also what separates an entry's header from its
    // body, so this shows that reading does not stop at the second one.
    cache.Store(kUrl, {"{\"features\":[]}\n\nsecond paragraph", "\"abc\"",
                       "Fri, 11 Dec 2026 08:00:00 GMT", 1796976300});
    const auto answer = cache.Load(kUrl);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->body, "{\"features\":[]}\n\nsecond paragraph");
    EXPECT_EQ(answer->etag, "\"abc\"");
    EXPECT_EQ(answer->lastModified, "Fri, 11 Dec 2026 08:00:00 GMT");
    EXPECT_EQ(answer->freshUntil, 1796976300);
    EXPECT_FALSE(cache.Load(kUrl + "&x=1"));
    // An empty folder name gives a cache that finds nothing instead of failing.
    EXPECT_FALSE(ResponseCache("").Load(kUrl));
}

TEST_F(CacheFilesTest, DamagedOrForeignEntriesAreNothing) {
    const ResponseCache cache(Folder());
    cache.Store(kUrl, {"body", "", "", 1});
    ASSERT_EQ(Entries().size(), 1);
    const QString path = dir.filePath(Entries().first());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // The entry is cut inside its header, emptied, given another address, shortened by one byte so
    // that the body no longer fits its stated length, and given a word where the fresh-until
    // number belongs. The changed address has as many characters as the real one, so only the
    // address itself differs.
    for (const QByteArray& damaged :
         {whole.left(20), QByteArray(), QByteArray(whole).replace("url https", "url http:"),
          whole.chopped(1),  // the body cut short
          QByteArray("SBNWS-CACHE 3\nurl ") + kUrl.c_str() +
              "\nstored 1\nfresh-until soon\netag \nlast-modified \nlength 4\n\nbody"}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        EXPECT_FALSE(cache.Load(kUrl)) << damaged.toStdString();
    }
}

TEST_F(CacheFilesTest, ValidatorsThatWouldBreakTheEntryAreNotStored) {
    const ResponseCache cache(Folder());
    // The line break inside the etag would add a second fresh-until line to the header. The whole
    // answer is refused, not just the etag.
    cache.Store(kUrl, {"body", "\"a\"\nfresh-until 99999999999", "", 1});
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(CacheFilesTest, StaysWithinItsSizeDroppingTheOldest) {
    const std::int64_t cap = 4000;
    const ResponseCache cache(Folder(), cap);
    // Twenty bodies of 500 bytes come to 10,000, far over the cap of 4000. Even without headers
    // only eight would fit, so early entries must go while the one stored last has to remain.
    for (int i = 0; i < 20; ++i)
        cache.Store(kUrl + std::to_string(i), {std::string(500, 'x'), "", "", 1});
    std::int64_t total = 0;
    for (const QString& name : Entries()) total += QFileInfo(dir.filePath(name)).size();
    EXPECT_LE(total, cap);
    EXPECT_TRUE(cache.Load(kUrl + "19"));
    EXPECT_FALSE(cache.Load(kUrl + "0"));
}

TEST_F(CacheFilesTest, AlertKeysAccumulateAndStayBounded) {
    dl::RememberAlertKeys(Folder(), {{"urn:a", "KFWD.TO.W.0012.2026"}}, 100);
    // A tab in an id drops that pair alone; the other pair in the same call is still saved, next
    // to the one from the call before.
    dl::RememberAlertKeys(Folder(), {{"urn:b", "0123456789ab"}, {"bad\tid", "x"}}, 200);
    nws::AlertKeys keys = dl::LoadAlertKeys(Folder());
    EXPECT_EQ(keys, (nws::AlertKeys{{"urn:a", "KFWD.TO.W.0012.2026"}, {"urn:b", "0123456789ab"}}));

    nws::AlertKeys many;
    for (int i = 0; i < 6000; ++i) many["urn:many" + std::to_string(i)] = "k";
    // The last argument is the time at which the keys were seen. 6000 keys seen at 300 join two
    // seen at 100 and 200, and the limit of 5000 pushes out urn:a along with part of the new ones.
    dl::RememberAlertKeys(Folder(), many, 300);
    keys = dl::LoadAlertKeys(Folder());
    EXPECT_EQ(keys.size(), 5000u);
    EXPECT_FALSE(keys.count("urn:a"));  // the least recently seen go first
}

// The marker text keeps a file that cannot be opened apart from one that is empty.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

enum class Intruder { Fifo, LinkToAFile, Folder };

struct IntruderCase {
    const char* name;
    Intruder intruder;
};

class CacheIntruder : public CacheFilesTest, public ::testing::WithParamInterface<IntruderCase> {
protected:
    // Puts the intruder at `path`; a link points at the victim file.
    void Plant(const QString& path) {
        switch (GetParam().intruder) {
            case Intruder::Fifo:
                ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                break;
            case Intruder::LinkToAFile:
                WriteFile(Victim(), "the user's own file");
                ASSERT_TRUE(QFile::link(Victim(), path));
                break;
            case Intruder::Folder:
                ASSERT_TRUE(QDir().mkpath(path));
                break;
        }
    }
    QString Victim() const { return dir.filePath(QStringLiteral("victim")); }
    void ExpectVictimUntouched() const {
        // The victim file is created only in the link case, so there is nothing to compare in the
        // others.
        if (GetParam().intruder == Intruder::LinkToAFile)
            EXPECT_EQ(ReadFile(Victim()), "the user's own file");
    }
};

// A FIFO in place of a cache file made dl wait until killed; a link there had its target
// written. Anything but a regular file reads as a damaged entry and is never written through.
TEST_P(CacheIntruder, IsReadAsNothingAndReplacedOrLeft) {
    const ResponseCache cache(Folder());
    cache.Store(kUrl, {"body", "", "", 1, 1});
    const QString entry = dir.filePath(Entries().first());
    QFile::remove(entry);
    Plant(entry);
    EXPECT_FALSE(cache.Load(kUrl));
    cache.Store(kUrl, {"new", "", "", 1, 1});
    // For a folder the test asks only that Store returns; the new answer is expected where the
    // intruder was a FIFO or a link.
    if (GetParam().intruder != Intruder::Folder) EXPECT_EQ(cache.Load(kUrl)->body, "new");
    // Checked before the next Plant, which writes the victim afresh and would hide any change made
    // up to here.
    ExpectVictimUntouched();

    Plant(dir.filePath(QStringLiteral("alert-keys")));
    EXPECT_TRUE(dl::LoadAlertKeys(Folder()).empty());
    // The lock and the request slot are planted as well before the key is saved, so that
    // RememberAlertKeys and WaitForRequestSlot both meet intruders. The key must still be stored
    // in the FIFO and link cases.
    Plant(dir.filePath(QStringLiteral("alert-keys.lock")));
    Plant(dir.filePath(QStringLiteral("request-slot")));
    dl::RememberAlertKeys(Folder(), {{"urn:a", "key-a"}}, 100);
    dl::WaitForRequestSlot(Folder(), 1, std::chrono::milliseconds(50));
    if (GetParam().intruder != Intruder::Folder)
        EXPECT_EQ(dl::LoadAlertKeys(Folder()), (nws::AlertKeys{{"urn:a", "key-a"}}));
    ExpectVictimUntouched();
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfACacheFile, CacheIntruder,
                         ::testing::Values(IntruderCase{"Fifo", Intruder::Fifo},
                                           IntruderCase{"Link", Intruder::LinkToAFile},
                                           IntruderCase{"Folder", Intruder::Folder}),
                         [](const auto& row) { return std::string(row.param.name); });

// The temporary name was the entry's name and the process id: a link put there beforehand
// had its target overwritten.
TEST_F(CacheFilesTest, ALinkAtAGuessedTemporaryNameIsNotWrittenThrough) {
    const ResponseCache cache(Folder());
    cache.Store(kUrl, {"body", "", "", 1, 1});
    const QString entry = dir.filePath(Entries().first());
    const QString victim = dir.filePath(QStringLiteral("victim"));
    WriteFile(victim, "the user's own file");
    // The test calls Store in its own process, so getpid gives the id that such a name would
    // carry.
    ASSERT_TRUE(QFile::link(victim, entry + QStringLiteral(".tmp.%1").arg(getpid())));
    cache.Store(kUrl, {"new", "", "", 1, 1});
    EXPECT_EQ(cache.Load(kUrl)->body, "new");
    EXPECT_EQ(ReadFile(victim), "the user's own file");
}

// Creates the file if needed and holds an exclusive lock until the end of the scope, when closing
// the descriptor releases it. An flock lock belongs to the open file and not to the process, so a
// second open in this same process is kept out just as another process would be.
struct HeldLock {
    explicit HeldLock(const QString& path)
        : fd(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        locked = fd >= 0 && flock(fd, LOCK_EX) == 0;
    }
    ~HeldLock() {
        if (fd >= 0) close(fd);
    }
    int fd;
    bool locked = false;
};

// A lock held by another process made dl wait until killed.
TEST_F(CacheFilesTest, LocksHeldElsewhereAreNotWaitedForPastTheDeadline) {
    const HeldLock keys(dir.filePath(QStringLiteral("alert-keys.lock")));
    const HeldLock slot(dir.filePath(QStringLiteral("request-slot")));
    ASSERT_TRUE(keys.locked && slot.locked);
    // The key store takes a point in time as its limit, while the request slot below takes a
    // duration.
    dl::RememberAlertKeys(Folder(), {{"urn:a", "key-a"}}, 100,
                          std::chrono::steady_clock::now() + std::chrono::milliseconds(200));
    EXPECT_TRUE(dl::LoadAlertKeys(Folder()).empty());  // not saved, and not waited for
    dl::WaitForRequestSlot(Folder(), 1000, std::chrono::milliseconds(200));
    // HeldLock created the file empty, so a size of 0 means that nothing was written while the
    // lock was held.
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("request-slot"))).size(), 0);  // no booking
}

// With a cache folder that cannot be written, three dl processes sent their requests at
// once: the booking moves to the runtime folder.
TEST_F(CacheFilesTest, BookingsGoToTheRuntimeFolderWhenTheCacheCannotBeWritten) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    ASSERT_FALSE(runtime.isEmpty());
    const QString booking = runtime + QStringLiteral("/StormbellAlerts/request-slot");
    // Two levels are missing under the test folder, so no slot file can be opened there.
    const std::string unwritable = Folder() + "/missing/nws";
    dl::WaitForRequestSlot(unwritable, 40, std::chrono::milliseconds(100));
    const qint64 first = ReadFile(booking).toLongLong();
    dl::WaitForRequestSlot(unwritable, 40, std::chrono::milliseconds(100));
    EXPECT_GT(first, 0);
    // The file holds the booking as a plain number, and the second one must lie at least 40, the
    // requested spacing, after the first. Unreadable text would convert to 0 and fail the check
    // above.
    EXPECT_GE(ReadFile(booking).toLongLong() - first, 40);
    // Qt's permission flags use one hex digit per class, so 0x0077 covers group and others:
    // neither may have any access.
    EXPECT_EQ(QFileInfo(runtime + QStringLiteral("/StormbellAlerts")).permissions() & 0x0077, 0);
}

TEST_F(CacheFilesTest, TheUsersModesOfTheCacheFolderAreLeftAlone) {
    sb::test::EnvGuard cacheHome("XDG_CACHE_HOME", dir.path().toUtf8());
    const std::string made = dl::NwsCacheFolder();
    ASSERT_EQ(made, Folder() + "/StormbellAlerts/nws");
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The user's own choice is played by taking write permission away; the second call must return
    // the same folder without setting it to 0700 again.
    ASSERT_EQ(chmod(made.c_str(), 0500), 0);
    EXPECT_EQ(dl::NwsCacheFolder(), made);
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0500u);
    // Write permission is given back so that the temporary folder can be cleared away afterwards.
    chmod(made.c_str(), 0700);
}

struct FreshnessCase {
    const char* name;
    std::int64_t storedAt, freshUntil;
    std::int64_t expected;
};

// GoogleTest prints this name for a failing case instead of the raw bytes of the struct.
void PrintTo(const FreshnessCase& c, std::ostream* out) { *out << c.name; }

class FreshnessOnLoad : public ::testing::TestWithParam<FreshnessCase> {};

// Now is 10,000 and the kind keeps answers 600 s at most.
TEST_P(FreshnessOnLoad, IsCappedFromWhenTheEntryWasStored) {
    const CachedAnswer answer{"body", "", "", GetParam().freshUntil, GetParam().storedAt};
    EXPECT_EQ(dl::FreshUntilOnLoad(answer, 10000, 600), GetParam().expected);
}

// The result is the earlier of the stored freshness and the stored time plus 600: 9900 + 600 =
// 10500 caps the far-off value, while 10100 is below it and stays. A stored time after now, such
// as 86400 against 10000, or one below zero gives 0, so the entry counts as stale. The largest
// 64-bit value also has to give 0, although adding 600 to it would overflow.
INSTANTIATE_TEST_SUITE_P(
    StoredEntries, FreshnessOnLoad,
    ::testing::Values(FreshnessCase{"AsStored", 9900, 10100, 10100},
                      FreshnessCase{"PastTheKindsMaximum", 9900, 99999999999, 10500},
                      FreshnessCase{"StoredBeforeTheClockWentBack", 86400, 87000, 0},
                      FreshnessCase{"HostileStoredTime", INT64_MAX, INT64_MAX, 0},
                      FreshnessCase{"NegativeStoredTime", -5, 10100, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CacheFilesTest, TheStoredTimeIsReadBack) {
    const ResponseCache cache(Folder());
    // Fresh-until comes before the stored time in the initializer. The two differ by 600, so
    // mixing them up would be noticed.
    cache.Store(kUrl, {"body", "", "", 1700000600, 1700000000});
    EXPECT_EQ(cache.Load(kUrl)->storedAt, 1700000000);
}

}  // namespace
