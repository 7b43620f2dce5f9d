// The feed parser and the stored alert list, in both stores, over real files.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "AlertTestSupport.h"
#include "alerts/AlertFeed.h"
#include "alerts/AlertPolygon.h"
#include "support/FakeSeams.h"
#include "support/HostileDocuments.h"
#include "support/TestEnvironment.h"

using sb::test::DeepDocument;
using sb::test::LaughsDocument;

using sb::test::ReadAll;
using sb::test::WriteAll;

namespace sb {
namespace {

using test::FeedItem;
using test::StoreKind;

// Separates the ids in announcedIds, the list of alerts already known.
const QChar kBar(0x00A6);

// Each TEST_P of this fixture runs once with the INI file and once with the user store, on a fresh
// folder and program. Tests feed documents through Parse and then check the number of new ids, the
// stored entries and the known list.
class AlertFeedTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program().settings = test::MakeSettings(dir.path(), GetParam());
    }
    Program& program() { return fixture.program; }
    QString Read(const QString& key) {
        return IniOpenSave::ReadSetting(program().settings, "Alerts", key);
    }
    // A fresh reader of the store file, so the values come from disk.
    QString ReadFromDisk(const QString& key) {
        SettingsState reader = test::MakeSettings(dir.path(), GetParam());
        return IniOpenSave::ReadSetting(reader, "Alerts", key);
    }
    // Each document gets a file name of its own, feed-1.xml, feed-2.xml and so on, so one test can
    // parse several in turn. The result counts ids not known before, which can be less than the
    // number of alerts stored.
    qint16 Parse(const QByteArray& document, const QString& code = "75201") {
        const QString path = dir.filePath("feed-" + QString::number(++documents) + ".xml");
        test::WriteAll(path, document);
        return ParseAlertFile(program().settings, program().alerts, path, code);
    }
    void SetFilter(const QString& words, bool show) {
        IniOpenSave::WriteSetting(program().settings, "Options", "AlertFilters", words);
        IniOpenSave::WriteSetting(program().settings, "Options", "ShowFilteredWords",
                                  show ? "True" : "False");
    }
    QByteArray StoreFile() { return test::ReadAll(test::StoreFilePath(dir.path(), GetParam())); }

    // Declared before fixture, so the folder is removed only after the program is gone.
    QTemporaryDir dir;
    test::TestProgram fixture;
    int documents = 0;
};

TEST_P(AlertFeedTest, StoresEachAlertInWriteOrderAndCountsNewIds) {
    EXPECT_EQ(Parse(test::FeedDocument({{"A1", "Tornado Warning", "Take cover"},
                                        {"B2", "Flood Watch", "Rising water"}})),
              2);
    EXPECT_EQ(ReadFromDisk("Count"), "2");
    EXPECT_EQ(ReadFromDisk("Title1"), "Tornado Warning");
    EXPECT_EQ(ReadFromDisk("Body2"), "Rising water");
    EXPECT_EQ(ReadFromDisk("ZipCode2"), "75201");
    EXPECT_EQ(ReadFromDisk("Id2"), "B2");
    EXPECT_EQ(program().alerts.announcedIds, QString("A1") + kBar + "B2");
    if (GetParam() == StoreKind::Ini) {
        // The exact bytes fix the order of writes: body, title, code and id for each entry, and
        // the count once at the end. Keys are in capitals and lines end in CR LF.
        EXPECT_EQ(StoreFile(),
                  "[Alerts]\r\nBODY1=Take cover\r\nTITLE1=Tornado Warning\r\nZIPCODE1=75201\r\n"
                  "ID1=A1\r\nBODY2=Rising water\r\nTITLE2=Flood Watch\r\nZIPCODE2=75201\r\n"
                  "ID2=B2\r\nCOUNT=2\r\n");
    }
}

TEST_P(AlertFeedTest, RejectedAlertUsesNoNumberAndIsNotKnown) {
    // The filter rejects B2, so it takes no number: the count stays 1, no Id2 is written, and B2
    // stays out of the known list.
    SetFilter("flood", false);
    EXPECT_EQ(Parse(test::FeedDocument({{"A1", "Tornado Warning", "Take cover"},
                                        {"B2", "Flood Watch", "A Flood Watch"}})),
              1);
    EXPECT_EQ(ReadFromDisk("Count"), "1");
    EXPECT_EQ(ReadFromDisk("Id2"), "");
    EXPECT_EQ(program().alerts.announcedIds, "A1");
}

TEST_P(AlertFeedTest, KnownIdsAreStoredButNotNewAndMatchWholeItemsOnly) {
    // X9 is a whole item of the list, so it is stored as entry 1 but not counted. B1 occurs only
    // inside AB12, so it is new, and the result is 1.
    program().alerts.announcedIds = QString("AB12") + kBar + "X9";
    EXPECT_EQ(Parse(test::FeedDocument({{"X9", "Known", "body"}, {"B1", "Part of AB12", "body"}})),
              1);
    EXPECT_EQ(ReadFromDisk("Id1"), "X9");
    EXPECT_EQ(program().alerts.announcedIds, QString("AB12") + kBar + "X9" + kBar + "B1");
}

// The first document takes numbers 1 to 3, so the second goes on with 4 and 5. Each entry keeps
// the code its own document was parsed with.
TEST_P(AlertFeedTest, SecondDocumentContinuesTheNumbers) {
    Parse(test::FeedDocument({{"a", "t", "1"}, {"b", "t", "2"}, {"c", "t", "3"}}), "75201");
    Parse(test::FeedDocument({{"d", "t", "4"}, {"e", "t", "5"}}), "10001");
    EXPECT_EQ(ReadFromDisk("Count"), "5");
    EXPECT_EQ(ReadFromDisk("Id4"), "d");
    EXPECT_EQ(ReadFromDisk("ZipCode5"), "10001");
    EXPECT_EQ(ReadFromDisk("ZipCode3"), "75201");
}

// Only runs of spaces shrink to one: the tab and the line break stay, and so does one space after
// the break, because trimming touches just the ends of the whole text.
TEST_P(AlertFeedTest, BlankRunsCollapseAndOnlyEdgeBlanksAreTrimmed) {
    Parse(test::FeedDocument({{"a", "t", "  Heavy     rain\tand\r\n  wind  "}}));
    // The store turns CR LF into LF nowhere: the body comes back as parsed (XML ends lines
    // with LF).
    EXPECT_EQ(Read("Body1"), "Heavy rain\tand\n wind");
}

// An alert is stored when it has a body with text. Alerts 1 and 2 have none and take no number,
// but their id and title are remembered, so alert 3 becomes entry 1 under alert 2's title. Alert 4
// becomes entry 2, which makes two entries stored but one new id.
TEST_P(AlertFeedTest, MissingOrEmptyBodyStoresNothingAndIdTitleCarryOver) {
    const QByteArray document =
        "<aws:weather><aws:alerts>"
        "<aws:alert><aws:id>1</aws:id><aws:title>First</aws:title></aws:alert>"
        "<aws:alert><aws:id>2</aws:id><aws:title>Second</aws:title>"
        "<aws:html-msg-body></aws:html-msg-body></aws:alert>"
        "<aws:alert><aws:id>3</aws:id><aws:html-msg-body>no title here</aws:html-msg-body>"
        "</aws:alert>"
        "<aws:alert><aws:other>x</aws:other><aws:html-msg-body>no id</aws:html-msg-body>"
        "</aws:alert></aws:alerts></aws:weather>";
    EXPECT_EQ(Parse(document), 1);  // the fourth carries id 3 over, so it is not new
    EXPECT_EQ(ReadFromDisk("Count"), "2");
    EXPECT_EQ(ReadFromDisk("Id1"), "3");
    EXPECT_EQ(ReadFromDisk("Title1"), "Second");  // the title carries over from alert 2
    EXPECT_EQ(ReadFromDisk("Id2"), "3");
    EXPECT_EQ(ReadFromDisk("Body2"), "no id");
}

// The old count is read as a number, rounded and written back even though the document adds no
// alert: 2.5 becomes 2, where rounding halves up would give 3.
TEST_P(AlertFeedTest, NoAlertsWritesTheCountUnchanged) {
    IniOpenSave::WriteSetting(program().settings, "Alerts", "Count", "2.5");  // half to even
    EXPECT_EQ(Parse(test::ReadAll(test::FixturePath("feed/alerts-none.xml"))), 0);
    EXPECT_EQ(ReadFromDisk("Count"), "2");
}

TEST_P(AlertFeedTest, TextIsAllDescendantsWithReferencesResolvedAndNothingInterpreted) {
    EXPECT_EQ(Parse(test::ReadAll(test::FixturePath("feed/alerts-64101.xml"))), 2);
    EXPECT_EQ(ReadFromDisk("Title1"), "Winter Storm Warning & Wind Chill Advisory");
    // The paragraph tags are ordinary characters of the text. The literal is split after the
    // degree sign's bytes (c2 b0) because F is a hexadecimal digit and would otherwise be read as
    // part of the escape.
    EXPECT_EQ(ReadFromDisk("Body1"),
              QString::fromUtf8("<p>Snow totals of 6 to 10 inches.</p> Temperatures near "
                                "5\xc2\xb0"
                                "F; wind chills < -20\xc2\xb0"
                                "F \"dangerous\"."));
    EXPECT_EQ(ReadFromDisk("Body2"), "Wind chill values as low as 25 below zero expected.");
}

// The title tries to open a section and set the count, the body to set ID1, and the id holds the
// list separator. All must come back as plain text; just the title's CR LF returns as LF.
TEST_P(AlertFeedTest, HostileTextKeepsTheStructureOfStoreAndKnownList) {
    const QString title = "Line one\r\n[Alerts]\r\nCOUNT=999\r\n<script>alert(1)</script> & a,b";
    const QString id = QString("X") + kBar + "Y(1),%A6";
    const QString body = "=body [Misc] " + QString(kBar) + " (x) & <b>y</b>\nID1=evil";
    ASSERT_EQ(Parse(test::FeedDocument({{id, title, body}}), "75201&x=(1),2"), 1);
    EXPECT_EQ(ReadFromDisk("Count"), "1");
    EXPECT_EQ(ReadFromDisk("Title1"), QString(title).replace("\r\n", "\n"));
    EXPECT_EQ(ReadFromDisk("Id1"), id);
    EXPECT_EQ(ReadFromDisk("Body1"), body);
    EXPECT_EQ(ReadFromDisk("ZipCode1"), "75201&x=(1),2");
    // The id is one item of the known list, whatever it holds.
    EXPECT_EQ(program().alerts.announcedIds.count(kBar), 0);
    // Both halves of the first id count as new, which shows that its bar did not split it into two
    // known items. The whole id is still recognised afterwards, so the next line gives 0.
    EXPECT_EQ(Parse(test::FeedDocument({{"X", "t", "b"}, {"Y(1),%A6", "t", "b"}})), 2);
    EXPECT_EQ(Parse(test::FeedDocument({{id, title, body}})), 0);
    if (GetParam() == StoreKind::Ini) {
        // A text that broke out onto a CR LF line of its own would add a name to this list. COUNT
        // stands after ID1 because the first document wrote it there; later documents update it in
        // place.
        const QStringList lines = QString::fromUtf8(StoreFile()).split("\r\n", Qt::SkipEmptyParts);
        QStringList keysAndSections;
        for (const QString& line : lines)
            keysAndSections << (line.startsWith('[') ? line : line.section('=', 0, 0));
        EXPECT_EQ(keysAndSections,
                  (QStringList{"[Alerts]", "BODY1", "TITLE1", "ZIPCODE1", "ID1", "COUNT", "BODY2",
                               "TITLE2", "ZIPCODE2", "ID2", "BODY3", "TITLE3", "ZIPCODE3", "ID3",
                               "BODY4", "TITLE4", "ZIPCODE4", "ID4"}));
    }
}

// The NWS source's elements after the body; "ends" of the second entry is empty, as for a
// cancelled event.
const QList<QPair<QString, QString>> kExtras{
    {"event", "Tornado Warning"},
    {"severity", "Extreme"},
    {"urgency", "Immediate"},
    {"certainty", "Observed"},
    {"headline", "Tornado Warning issued until 6:40PM CST & <later>"},
    {"area", "Dallas, TX; Collin, TX"},
    {"sent", "2026-12-18T17:55:00-06:00"},
    {"onset", "2026-12-18T17:56:00-06:00"},
    {"ends", "2026-12-18T18:40:00-06:00"},
    {"instruction", "TAKE COVER NOW!"},
    {"nws-id", "urn:oid:2.49.0.1.840.0.8ccbb89b1d869bd414a9ff6b8bff39fd93a6155f.001.1"}};

QString Element(const QString& name, const QString& text) {
    return "<aws:" + name + ">" + test::XmlEscaped(text) + "</aws:" + name + ">";
}

// The first entry carries all the extras after its body. The second has its severity before the
// id, an empty end and two elements the parser does not keep, so severity is the one extra it may
// store.
TEST_P(AlertFeedTest, ExtraElementsAreStoredWithTheirEntryAndNeverCarryOver) {
    QString first = Element("id", "KFWD.TO.W.0012") + Element("title", "Tornado Warning") +
                    Element("html-msg-body", "Take cover");
    for (const auto& [name, text] : kExtras) first += Element(name, text);
    // An extra before the body is the entry's too; other elements stay ignored.
    const QString second = Element("severity", "Minor") + Element("id", "KFWD.FA.Y.0034") +
                           Element("title", "Flood Advisory") +
                           Element("html-msg-body", "Turn around") + Element("ends", "") +
                           Element("expires-date", "4/12/2026") + Element("colour", "red");
    const QString xml =
        "<aws:weather xmlns:aws=\"http://www.stormbell.example/aws\"><aws:alerts>"
        "<aws:alert>" +
        first + "</aws:alert><aws:alert>" + second + "</aws:alert></aws:alerts></aws:weather>";
    ASSERT_EQ(Parse(xml.toUtf8()), 2);
    for (const auto& [name, text] : kExtras)
        EXPECT_EQ(ReadFromDisk(name + "1"), text) << name.toStdString();
    EXPECT_EQ(ReadFromDisk("severity2"), "Minor");
    EXPECT_EQ(ReadFromDisk("event2"), "") << "the first entry's extras do not carry over";
    EXPECT_EQ(ReadFromDisk("expires-date2"), "");
    EXPECT_EQ(ReadFromDisk("colour2"), "");
    if (GetParam() == StoreKind::Ini) {
        QStringList keys;
        for (const QString& line : QString::fromUtf8(StoreFile()).split("\r\n", Qt::SkipEmptyParts))
            keys << line.section('=', 0, 0);
        // Extras follow the id in the order of kExtras, and the count still comes last.
        QStringList expected{"[Alerts]", "BODY1", "TITLE1", "ZIPCODE1", "ID1"};
        for (const auto& extra : kExtras) expected << extra.first.toUpper() + "1";
        expected << QStringList{"BODY2", "TITLE2", "ZIPCODE2", "ID2", "SEVERITY2", "COUNT"};
        EXPECT_EQ(keys, expected) << "an empty extra is not written";
    }
}

// A ring the way a hostile or broken source might send it: far too long and not closed.
QString LongOpenRing(int points) {
    QStringList pairs;
    // Latitude climbs by 0.00001 a point while longitude swings between -97 and -96, so no two
    // points are equal. With 100,000 points the ring starts at 32.00000,-97 and ends at
    // 32.99999,-96, which leaves it open.
    for (int i = 0; i < points; ++i)
        pairs << QString("%1,%2").arg(32.0 + i * 1e-5, 0, 'f', 5).arg(i % 2 ? -96.0 : -97.0);
    return pairs.join(' ');
}

TEST_P(AlertFeedTest, TheAreaIsStoredBoundedAndABadOneAloneIsDropped) {
    auto entry = [](const QString& id, const QString& polygon) {
        return "<aws:alert>" + Element("id", id) + Element("title", "Tornado Warning") +
               Element("html-msg-body", "Take cover") + Element("polygon", polygon) +
               "</aws:alert>";
    };
    // The first ring is far over the limit; the second has a longitude of -197, outside the range
    // of -180 to 180. Either way the alert itself must be stored.
    const QString xml = "<aws:weather xmlns:aws=\"http://www.stormbell.example/aws\"><aws:alerts>" +
                        entry("long", LongOpenRing(100000)) +
                        entry("off-globe", "32.7,-97.0 32.9,-197.0 32.9,-96.6") +
                        "</aws:alerts></aws:weather>";
    ASSERT_EQ(Parse(xml.toUtf8()), 2) << "neither alert is lost";
    const QStringList stored = ReadFromDisk("polygon1").split(' ');
    // The long ring is reduced to fit the limit, yet more than half the allowed points must
    // remain, so keeping a mere handful would fail too.
    EXPECT_LE(stored.size(), alertpolygon::kMaxPoints);
    EXPECT_GT(stored.size(), alertpolygon::kMaxPoints / 2);
    EXPECT_EQ(stored.first(), stored.last()) << "closed";
    EXPECT_EQ(ReadFromDisk("polygon2"), "");
    EXPECT_EQ(ReadFromDisk("body2"), "Take cover");
}

TEST_P(AlertFeedTest, ADocumentWithoutExtrasStoresTheSameSectionAsBefore) {
    ASSERT_EQ(Parse(test::ReadAll(test::FixturePath("feed/alerts-75201.xml"))), 3);
    // The section the reader wrote before extras existed: four keys an entry, then Count.
    QTemporaryDir expectedDir;
    SettingsState expected = test::MakeSettings(expectedDir.path(), GetParam());
    // The values come from the parsed store itself, so this comparison checks the keys, their
    // order and the format of the file, not the texts.
    for (int n = 1; n <= 3; ++n)
        for (const QString key : {"body", "title", "zipcode", "id"})
            IniOpenSave::WriteSetting(expected, "Alerts", key + QString::number(n),
                                      Read(key + QString::number(n)));
    IniOpenSave::WriteSetting(expected, "Alerts", "Count", "3");
    EXPECT_EQ(StoreFile(), test::ReadAll(test::StoreFilePath(expectedDir.path(), GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Stores, AlertFeedTest,
                         ::testing::Values(StoreKind::Ini, StoreKind::UserStore),
                         [](const auto& row) { return std::string(test::StoreName(row.param)); });

// Documents that cannot be used: 0 new alerts, nothing stored, "Count" not written.
struct HostileCase {
    const char* name;
    // A function rather than the bytes, so that a document of many megabytes is built when its own
    // test runs.
    QByteArray (*document)();
};

QByteArray Fixture(const char* name) { return test::ReadAll(test::FixturePath(name)); }

QByteArray OversizedDocument() {
    // A usable alert followed by 17 MiB of spaces. Blanks after the root element are legal XML, so
    // the size is the one reason to refuse it.
    const QByteArray alert = test::FeedDocument({{"big", "t", QString(1000, u'x')}});
    return alert + QByteArray(17 * 1024 * 1024, ' ');
}

// About 4 MB, 1,000,001 empty elements of four bytes each, before an alert that could otherwise be
// stored. The document is much smaller than the padded one, so the number of elements must stop
// the parser, not the size.
QByteArray TooMuchMarkup() {
    return "<aws:weather><aws:alerts>" + QByteArray("<a/>").repeated(1'000'001) +
           "<aws:alert><aws:id>m</aws:id><aws:html-msg-body>b</aws:html-msg-body></aws:alert>"
           "</aws:alerts></aws:weather>";
}

class HostileDocumentTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileDocumentTest, GivesNoAlertsAndStoresNothing) {
    QTemporaryDir dir;
    test::TestProgram fixture;
    fixture.program.settings = test::MakeSettings(dir.path(), StoreKind::Ini);
    // Starting with a known id shows both a lost and an added one.
    fixture.program.alerts.announcedIds = "known";
    const QString path = dir.filePath("hostile.xml");
    test::WriteAll(path, GetParam().document());
    EXPECT_EQ(ParseAlertFile(fixture.program.settings, fixture.program.alerts, path, "75201"), 0);
    EXPECT_EQ(fixture.program.alerts.announcedIds, "known");
    // The store file appears with the first write, so its absence proves that not even the count
    // was written, unlike for a valid document without alerts.
    EXPECT_FALSE(QFile::exists(dir.filePath("Default.ini")));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, HostileDocumentTest,
    ::testing::Values(HostileCase{"HtmlErrorPage", [] { return Fixture("feed/alerts-99901.xml"); }},
                      HostileCase{"Truncated", [] { return Fixture("feed/alerts-99902.xml"); }},
                      HostileCase{"Binary", [] { return Fixture("feed/alerts-99903.xml"); }},
                      HostileCase{"InternalDtdEntity",
                                  [] { return Fixture("feed/alerts-64102.xml"); }},
                      HostileCase{"EntityExpansion", LaughsDocument},
                      HostileCase{"HundredThousandLevels", DeepDocument},
                      HostileCase{"OverTheSizeCap", OversizedDocument},
                      HostileCase{"TooMuchMarkup", TooMuchMarkup},
                      HostileCase{"Empty", [] { return QByteArray(); }}),
    [](const auto& row) { return std::string(row.param.name); });

// The path lies in a fresh folder, so the file cannot exist. The count stays unset rather than
// becoming 0.
TEST(AlertFeedMissingFile, GivesNoAlerts) {
    test::TestProgram fixture;
    QTemporaryDir dir;
    fixture.program.settings = test::MakeSettings(dir.path(), StoreKind::UserStore);
    EXPECT_EQ(ParseAlertFile(fixture.program.settings, fixture.program.alerts,
                             dir.filePath("absent.xml"), "1"),
              0);
    EXPECT_EQ(IniOpenSave::ReadSetting(fixture.program.settings, "Alerts", "Count"), "");
}

}  // namespace
}  // namespace sb
