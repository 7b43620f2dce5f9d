/*
 * Checks the list of known alert ids, kept as one string with a separator between items.
 * Shortening removes whole items from the front until the string fits its bound, but passes over
 * ids that are still reported. Lookup and appending also work on whole items, which requires
 * separators inside an id to be encoded first.
 */
#include <gtest/gtest.h>

#include "alerts/KnownAlerts.h"

namespace sb::knownalerts {
namespace {

QString Ids(const QString& prefix, int first, int count) {
    QStringList ids;
    // Three digits with leading zeros give every id the same length, so list lengths can be worked
    // out: n ids take 21n + n - 1 characters.
    for (int i = first; i < first + count; ++i)
        ids << prefix + QString::number(i).rightJustified(3, u'0');
    return ids.join(kSeparator);
}

// 21-character ids: twelve of them make 263 characters with their separators.
const QString kPrefix = QStringLiteral("TX-DAL-20260412-A-");

TEST(KnownAlertsShorten, ShortListIsLeftAlone) {
    QString list = Ids(kPrefix, 0, 11);  // 241 characters
    const QString before = list;
    Shorten(list, {});
    EXPECT_EQ(list, before);
}

TEST(KnownAlertsShorten, DropsOldestUnreportedAtSeparatorsUntilItFits) {
    QString list = Ids(kPrefix, 0, 12);
    ASSERT_EQ(list.size(), 263);
    Shorten(list, {});
    EXPECT_EQ(list, Ids(kPrefix, 1, 11));
    EXPECT_LE(list.size(), kLengthBound);
}

TEST(KnownAlertsShorten, ReportedIdsStayEvenPastTheBound) {
    QString list = Ids(kPrefix, 0, 20);
    QSet<QString> reported;
    for (const QString& id : Ids(kPrefix, 0, 15).split(kSeparator)) reported.insert(id);
    // Twenty ids take 439 characters and the fifteen reported ones still take 329.
    Shorten(list, reported);
    // Every unreported id goes (the list is still too long), every reported one stays.
    EXPECT_EQ(list, Ids(kPrefix, 0, 15));
}

TEST(KnownAlertsShorten, OnlyAsManyUnreportedAsNeededGoOldestFirst) {
    QString list = Ids(kPrefix, 0, 13);  // 285 characters: two items must go
    // Dropping 001 leaves 263 characters, still too long, so 003 goes too and 241 remain; 000 and
    // 002 are older but reported.
    Shorten(list, {kPrefix + "000", kPrefix + "002"});
    EXPECT_EQ(list,
              kPrefix + "000" + kSeparator + kPrefix + "002" + kSeparator + Ids(kPrefix, 4, 9));
}

TEST(KnownAlertsItems, WholeItemsAndEncodedSeparators) {
    const QString list = QString("AB12") + kSeparator + "C3";
    EXPECT_TRUE(Contains(list, "AB12"));
    EXPECT_FALSE(Contains(list, "B1"));
    EXPECT_FALSE(Contains(list, "AB12" + QString(kSeparator) + "C"));
    EXPECT_EQ(ItemForId(QString("a") + kSeparator + "b%"), "a%A6b%25");
    // The percent sign must be encoded too, or an id that literally contains "%A6" would equal one
    // with a real separator.
    EXPECT_NE(ItemForId("a%A6b"), ItemForId(QString("a") + kSeparator + "b"));
    QString empty;
    Append(empty, "first");
    Append(empty, "second");
    EXPECT_EQ(empty, "first" + QString(kSeparator) + "second");
}

}  // namespace
}  // namespace sb::knownalerts
