// The location search and station listing answers read from real files.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "alerts/FeedDocument.h"
#include "search/LocationSearch.h"
#include "search/StationListing.h"
#include "support/HostileDocuments.h"

namespace sb::search {
namespace {

class FeedFileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& content) {
        // The counter gives each answer a file of its own, so a test may write several without one
        // replacing another.
        const QString path = dir.filePath(QStringLiteral("answer%1.xml").arg(++count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The local QFile is flushed and closed as the function ends, before a reader opens the
        // path.
        return path;
    }
    // Wraps the elements in the envelope the reader expects. The aws prefix is not declared, so a
    // reader that insists on XML namespaces would refuse these documents.
    static QByteArray Locations(const QByteArray& children) {
        return "<?xml version=\"1.0\"?><aws:weather><aws:locations>" + children +
               "</aws:locations></aws:weather>";
    }
    static QByteArray Stations(const QByteArray& children) {
        return "<?xml version=\"1.0\"?><aws:weather>" + children + "</aws:weather>";
    }
    std::optional<StationListing> List(const QByteArray& content) {
        return ReadStationListing(FeedDocument::Load(Write(content)));
    }

    QTemporaryDir dir;
    int count = 0;
};

TEST_F(FeedFileTest, LocationFieldsTakeTheLastNonEmptyValueByLocalName) {
    // The empty countryname does not wipe out IL, and the empty zipcode leaves the code to 62701;
    // for Lyon the empty state gives way to France. x:cityname counts as cityname, since the
    // prefix is ignored.
    const auto matches = ReadLocationMatches(Write(Locations(
        "<aws:location x:cityname=\"Springfield\" statename=\"IL\" countryname=\"\" "
        "zipcode=\"\" citycode=\"62701\" citytype=\"0\" other=\"ignored\"/>"
        "<aws:location/>"
        "<aws:other cityname=\"Elsewhere\" citytype=\"0\"/>"
        "<aws:location cityname=\"Lyon\" statename=\"\" countryname=\"France\" citytype=\"0\"/>")));
    ASSERT_TRUE(matches);
    ASSERT_EQ(matches->size(), 2);  // the element without attributes and aws:other are skipped
    EXPECT_EQ((*matches)[0].CityName, "Springfield");
    EXPECT_EQ((*matches)[0].Region, "IL");
    EXPECT_EQ((*matches)[0].Code, "62701");
    EXPECT_EQ((*matches)[1].Region, "France");
    EXPECT_EQ((*matches)[1].Code, "");
    EXPECT_EQ(ChoiceRowText((*matches)[1]), "Lyon, France");
}

TEST_F(FeedFileTest, TypeOneMatchesDoNotCountTowardTheLimit) {
    QByteArray children;
    // Even numbers get type 1 and odd ones type 0, so the first match kept is number 1.
    for (int i = 0; i < 60; ++i)
        children += QByteArray("<aws:location cityname=\"C\" zipcode=\"") + QByteArray::number(i) +
                    "\" citytype=\"" + (i % 2 == 0 ? "1" : "0") + "\"/>";
    const auto matches = ReadLocationMatches(Write(Locations(children)));
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->size(), 30);  // 30 of type 0 among 60, all under the limit
    EXPECT_EQ(matches->first().Code, "1");
}

TEST_F(FeedFileTest, UnreadableLocationAnswersSelectNothing) {
    // The last content holds a location that could be read but for the document type put before
    // it.
    for (const QByteArray& content :
         {QByteArray("<html><body>Not Found</body></html>"), QByteArray("<aws:weather><aws:loc"),
          QByteArray("\xff\xfe garbage"), QByteArray(),
          QByteArray("<aws:weather><aws:locations/></aws:weather>"),
          QByteArray("<weather><locations><location cityname=\"X\"/></locations></weather>"),
          test::WithDocumentType(
              Locations("<aws:location cityname=\"A\" zipcode=\"1\" citytype=\"0\"/>"))}) {
        EXPECT_FALSE(ReadLocationMatches(Write(content))) << content.constData();
    }
    EXPECT_FALSE(ReadLocationMatches(dir.filePath(QStringLiteral("missing.xml"))));
}

TEST_F(FeedFileTest, OversizedAnswerIsNotParsed) {
    QByteArray big = Locations("<aws:location cityname=\"A\" zipcode=\"1\" citytype=\"0\"/>");
    // Blanks after the root element keep the XML well-formed, so only the size can be the reason
    // for the refusal.
    big.append(QByteArray(kMaxFeedDocumentBytes, ' '));
    EXPECT_FALSE(ReadLocationMatches(Write(big)));
}

TEST_F(FeedFileTest, EachStationElementIsOneRowEvenWithMissingOrRepeatedAttributes) {
    // Of the two name attributes the last one wins, although XML proper forbids the repeat. An
    // element with no attributes gives no row, while one that merely lacks an id does.
    const auto listing = List(Stations(
        "<aws:station id=\"A\" name=\"Alpha\" city=\"Dallas\" state=\"TX\" zipcode=\"75201\" "
        "latitude=\"1\" longitude=\"2\" station-type=\"WeatherBug\"/>"
        "<aws:station id=\"B\" name=\"One\" name=\"Two | Three\" city=\"Irving\"/>"
        "<aws:station name=\"No id\" latitude=\"5\"/>"
        "<aws:station/>"
        "<aws:other id=\"X\"/>"));
    ASSERT_TRUE(listing);
    ASSERT_EQ(listing->Count(), 3);
    // The columns are parallel lists joined by index. A missing value has to be held by an empty
    // string, or later stations would show up with their neighbour's data.
    for (const QStringList* column : {&listing->Names, &listing->Locations, &listing->DataSources,
                                      &listing->Codes, &listing->Latitudes, &listing->Longitudes})
        EXPECT_EQ(column->size(), 3);
    EXPECT_EQ(listing->Ids, (QStringList{"A", "B", ""}));
    EXPECT_EQ(listing->Names, (QStringList{"Alpha", "Two | Three", "No id"}));
    EXPECT_EQ(listing->Locations, (QStringList{"Dallas, TX", "Irving", ""}));
    EXPECT_EQ(listing->DataSources, (QStringList{"WeatherBug", "", ""}));
    EXPECT_EQ(listing->Latitudes, (QStringList{"1", "", "5"}));
}

TEST_F(FeedFileTest, AStationOffTheGlobeIsListedWithoutThatCoordinate) {
    // Each coordinate is judged by itself: at 95 only the latitude is dropped and -96.8 stays. NaN
    // and 1.7e308 are dropped like 181, while the bounds -90 and 180 are still accepted. Kept
    // values are written anew, so -90.0 becomes -90 and +180 becomes 180.
    const auto listing = List(Stations(
        "<aws:station id=\"N\" latitude=\"95\" longitude=\"-96.8\"/>"
        "<aws:station id=\"H\" latitude=\"1699999999999999900000000000000\" longitude=\"181\"/>"
        "<aws:station id=\"X\" latitude=\"NaN\" longitude=\"1.7e308\"/>"
        "<aws:station id=\"E\" latitude=\"-90.0\" longitude=\"+180\"/>"));
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->Ids, (QStringList{"N", "H", "X", "E"}));
    EXPECT_EQ(listing->Latitudes, (QStringList{"", "", "", "-90"}));
    EXPECT_EQ(listing->Longitudes, (QStringList{"-96.8", "", "", "180"}));
    // Code, latitude and longitude are empty, and each is led by three stars, which makes nine
    // after the id.
    EXPECT_TRUE(BuildStationEntry(*listing, 1).endsWith("H*********"));
}

TEST_F(FeedFileTest, CountryStationsAreCustomWeatherWithCityCodes) {
    // No station-type is given, so the source is worked out from the other attributes. The bracket
    // rule turns the name into Orly, and the five-digit city code gets a zero in front.
    const auto listing = List(
        Stations("<aws:station id=\"LFPO\" name=\"Paris (Orly)\" city=\"Paris\" country=\"France\" "
                 "city-code=\"65432\" latitude=\"48.7\" longitude=\"2.3\"/>"));
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->Names.value(0), "Orly");
    EXPECT_EQ(listing->Locations.value(0), "Paris, France");
    EXPECT_EQ(listing->DataSources.value(0), "CustomWeather");
    EXPECT_EQ(listing->Codes.value(0), "065432");
}

TEST_F(FeedFileTest, ListingWithoutAnyIdHasNoStations) {
    EXPECT_FALSE(List(Stations("<aws:error message=\"bad partner\"/>")));
    EXPECT_FALSE(List(Stations("")));
    EXPECT_FALSE(List("not xml at all"));
    EXPECT_FALSE(List(test::WithDocumentType(Stations("<aws:station id=\"A\"/>"))));
}

TEST_F(FeedFileTest, StationEntryOfTheDallasExample) {
    StationListing listing;
    listing.Ids = {"KDAL"};
    listing.Names = {"Love Field"};
    listing.Locations = {"Dallas, TX"};
    listing.DataSources = {"NWS"};
    listing.Codes = {"75235"};
    listing.Latitudes = {"32.85"};
    listing.Longitudes = {"-96.85"};
    // The readable part comes first, then 100 blanks, then id, code, latitude and longitude with
    // three stars between them.
    EXPECT_EQ(BuildStationEntry(listing, 0),
              "Dallas, TX (Love Field)" + QString(100, u' ') + "KDAL***75235***32.85***-96.85");
    // With one station, 0 is the only valid index; an index past the end or below zero gives an
    // empty text.
    EXPECT_EQ(BuildStationEntry(listing, 1), "");
    EXPECT_EQ(BuildStationEntry(listing, -1), "");
    // An entry has to stay on one line, so a line break in the name must not come through.
    listing.Names = {"Love\r\nField"};
    EXPECT_FALSE(BuildStationEntry(listing, 0).contains(u'\n'));
}

struct BracketCase {
    const char* label;
    const char* value;
    const char* name;
};

class BracketRuleTest : public ::testing::TestWithParam<BracketCase> {};

TEST_P(BracketRuleTest, GivesTheNameBetweenTheFirstBrackets) {
    EXPECT_EQ(ApplyBracketRule(QString::fromUtf8(GetParam().value)),
              QString::fromUtf8(GetParam().name));
}

// A pair is the first opening bracket with the first closing one after it, so the nested value
// gives "a (b". Without such a pair the whole text is kept, but an empty pair gives an empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, BracketRuleTest,
    ::testing::Values(BracketCase{"plain", "Dallas Love Field", "Dallas Love Field"},
                      BracketCase{"bracketed", "Dallas (Love Field)", "Love Field"},
                      BracketCase{"empty_brackets", "Dallas ()", ""},
                      BracketCase{"no_closing", "Dallas (Love Field", "Dallas (Love Field"},
                      BracketCase{"closing_before", "a) b (c", "a) b (c"},
                      BracketCase{"first_pair", "x (a) (b)", "a"},
                      BracketCase{"nested", "x (a (b) c)", "a (b"}),
    [](const auto& row) { return std::string(row.param.label); });

struct NumericCase {
    const char* label;
    const char* text;
    bool numeric;
    const char* locale = "en_US";  // whose group and decimal marks count
};

class NumericSearchTextTest : public ::testing::TestWithParam<NumericCase> {
protected:
    // IsNumericSearchText takes no locale, so the marks come from the process-wide default.
    // TearDown sets that back to the system's for the tests that follow.
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale))); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(NumericSearchTextTest, DecidesWhetherTheTextIsAZipCode) {
    EXPECT_EQ(IsNumericSearchText(QString::fromUtf8(GetParam().text)), GetParam().numeric);
}

// Forms that a general number parser would take, such as 1e3, nan or -75201, are refused: what
// counts is ASCII digits with the locale's marks, and blanks around them. Under de_DE the comma is
// the decimal mark, so in 1,234.5 the point is a group mark after the decimals and the text fails.
const NumericCase kNumericCases[] = {
    {"zip", "75201", true},
    {"zip_with_blanks", " 75201 ", true},
    {"leading_zero", "01103", true},
    {"place", "New York", false},
    {"zip_and_text", "75201 TX", false},
    {"blank", "  ", false},
    {"empty", "", false},
    {"grouped_with_decimal", "1,234.5", true},
    {"trailing_decimal_mark", "75201.", true},
    {"marks_alone", ",.", false},
    {"two_decimal_marks", "1.2.3", false},
    {"group_after_decimal", "1.2,3", false},
    {"nan", "nan", false},
    {"inf", "inf", false},
    {"signed_inf", "-inf", false},
    {"exponent", "1e3", false},
    {"minus_sign", "-75201", false},
    {"plus_sign", "+75201", false},
    {"hexadecimal", "0x1F", false},
    {"wide_digits", "\uff17\uff15", false},  // digits, but not the ASCII ones of a ZIP code
    {"german_marks", "1.234,5", true, "de_DE"},
    {"english_marks_in_german", "1,234.5", false, "de_DE"},
};

INSTANTIATE_TEST_SUITE_P(Texts, NumericSearchTextTest, ::testing::ValuesIn(kNumericCases),
                         [](const auto& row) { return std::string(row.param.label); });

}  // namespace
}  // namespace sb::search
