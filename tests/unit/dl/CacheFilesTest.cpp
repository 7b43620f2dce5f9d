// The NWS cache on disk: answers and alert keys read back as written, damage read as
// nothing, and both kept within their bounds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AlertKeyStore.h"
#include "ResponseCache.h"

namespace {

using dl::CachedAnswer;
using dl::ResponseCache;

const std::string kUrl =
    "https://api.weather.gov/alerts/active?point=32.7904,-96.8044&status=actual";

// A test gets a new, empty folder through dir, so the entries it counts are its own.
class CacheFilesTest : public ::testing::Test {
protected:
    std::string Folder() const { return dir.path().toStdString(); }
    // Lists by suffix, so other files in the folder are not taken for stored answers.
    QStringList Entries() const {
        return QDir(dir.path()).entryList({QStringLiteral("*.answer")}, QDir::Files);
    }
    QTemporaryDir dir;
};

TEST_F(CacheFilesTest, AnAnswerReadsBackForItsAddressOnly) {
    const ResponseCache cache(Folder());
    // The body holds a blank line, which is also what ends an entry's header, so reading must not
    // stop at a later blank line.
    cache.Store(kUrl, {"{\"features\":[]}\n\nsecond paragraph", "\"abc\"",
                       "Fri, 11 Dec 2026 08:00:00 GMT", 1796976300});
    const auto answer = cache.Load(kUrl);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->body, "{\"features\":[]}\n\nsecond paragraph");
    EXPECT_EQ(answer->etag, "\"abc\"");
    EXPECT_EQ(answer->lastModified, "Fri, 11 Dec 2026 08:00:00 GMT");
    EXPECT_EQ(answer->freshUntil, 1796976300);
    EXPECT_FALSE(cache.Load(kUrl + "&x=1"));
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
    // The damage, in turn: cut inside the header, an empty file, an address other than the one
    // asked for, a body one byte shorter than its stated length, and a freshness time that is not
    // a number.
    for (const QByteArray& damaged :
         {whole.left(20), QByteArray(), QByteArray(whole).replace("url https", "url http:"),
          whole.chopped(1),  // the body cut short
          QByteArray("SBNWS-CACHE 2\nurl ") + kUrl.c_str() +
              "\nfresh-until soon\netag \nlast-modified \nlength 4\n\nbody"}) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        EXPECT_FALSE(cache.Load(kUrl)) << damaged.toStdString();
    }
}

TEST_F(CacheFilesTest, ValidatorsThatWouldBreakTheEntryAreNotStored) {
    const ResponseCache cache(Folder());
    // The line break in this etag would put a second fresh-until line into the header, so the
    // whole answer is refused and no file is written.
    cache.Store(kUrl, {"body", "\"a\"\nfresh-until 99999999999", "", 1});
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(CacheFilesTest, StaysWithinItsSizeDroppingTheOldest) {
    const std::int64_t cap = 4000;
    const ResponseCache cache(Folder(), cap);
    // Eight bodies of 500 bytes already make 4000 and the headers come on top, so at most seven
    // entries fit and the twenty stores must push older ones out.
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
    // The id with a tab is left out, while urn:b joins the urn:a stored by the call before; a call
    // adds to the file and does not replace it.
    dl::RememberAlertKeys(Folder(), {{"urn:b", "0123456789ab"}, {"bad\tid", "x"}}, 200);
    nws::AlertKeys keys = dl::LoadAlertKeys(Folder());
    EXPECT_EQ(keys, (nws::AlertKeys{{"urn:a", "KFWD.TO.W.0012.2026"}, {"urn:b", "0123456789ab"}}));

    nws::AlertKeys many;
    // These 6000 keys, seen at 300, compete with urn:a from 100 and urn:b from 200 for 5000
    // places, so urn:a must be gone.
    for (int i = 0; i < 6000; ++i) many["urn:many" + std::to_string(i)] = "k";
    dl::RememberAlertKeys(Folder(), many, 300);
    keys = dl::LoadAlertKeys(Folder());
    EXPECT_EQ(keys.size(), 5000u);
    EXPECT_FALSE(keys.count("urn:a"));  // the least recently seen go first
}

}  // namespace
