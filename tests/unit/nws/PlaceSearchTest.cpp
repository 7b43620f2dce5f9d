// ZIP lookups and place searches in the program folder's USPlaces.dat, and the feed
// document that answers a search.
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "nws/PlaceTable.h"
#include "support/TestEnvironment.h"

namespace {

// The table the build made from GeoNames' US postal codes and the territories' ZIP codes.
const nws::PlaceTable& RealTable() {
    // Opened on the first call and kept for the whole run, so the tests share one table. A failed
    // open is kept as well: each later call finds the empty optional and throws again without
    // another try.
    static const std::optional<nws::PlaceTable> table =
        nws::PlaceTable::Open(sb::test::ProgramDir().toStdString() + "/USPlaces.dat");
    // ASSERT macros need a function that returns void, and this one returns a reference.
    // GoogleTest reports the exception as a failure of the calling test.
    if (!table) throw std::runtime_error("the program folder has no readable USPlaces.dat");
    return *table;
}

struct ZipCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    const char* zip;
    // When this is null the test stops after checking for a miss, so the three fields below are
    // read only for rows that name a place.
    const char* place = nullptr;  // nullptr: not found
    const char* state = "";
    double latitude = 0;
    double longitude = 0;
};

class ZipLookup : public ::testing::TestWithParam<ZipCase> {};

TEST_P(ZipLookup, FindsExactlyTheFiveDigitZip) {
    const ZipCase& c = GetParam();
    const auto place = RealTable().FindZip(c.zip);
    if (!c.place) {
        // place->name is evaluated only on failure, when there is a place to read.
        EXPECT_FALSE(place.has_value()) << place->name;
        return;
    }
    // Leaves the test on a miss, before the lines below dereference the optional.
    ASSERT_TRUE(place.has_value());
    // ZIPs are compared as text, so the leading zeros of 00501 count.
    EXPECT_EQ(place->zip, c.zip);
    EXPECT_EQ(place->name, c.place);
    EXPECT_EQ(place->state, c.state);
    // EXPECT_DOUBLE_EQ allows four units in the last place of a double. A value that had passed
    // through a float would fail: near 32.79 a float can be off by about 0.000002.
    EXPECT_DOUBLE_EQ(place->latitude, c.latitude);
    EXPECT_DOUBLE_EQ(place->longitude, c.longitude);
}

// The first and last ZIP of the table catch a lookup that misses either end of its range. "abcde"
// and "7520 " have five characters, so a check of the length alone would not refuse them for what
// they are.
INSTANTIATE_TEST_SUITE_P(
    Zips, ZipLookup,
    ::testing::Values(ZipCase{"Dallas", "75201", "Dallas", "TX", 32.7904, -96.8044},
                      ZipCase{"FirstInTheTable", "00501", "Holtsville", "NY", 40.8154, -73.0451},
                      ZipCase{"LastInTheTable", "99950", "Ketchikan", "AK", 55.3422, -131.6478},
                      ZipCase{"PuertoRico", "00901", "San Juan", "PR", 18.4648, -66.1028},
                      ZipCase{"VirginIslands", "00802", "St Thomas", "VI", 18.3435, -64.9287},
                      ZipCase{"Guam", "96910", "Hagatna", "GU", 13.4547, 144.7513},
                      ZipCase{"AmericanSamoa", "96799", "Pago Pago", "AS", -14.2198, -170.3701},
                      ZipCase{"NorthernMarianas", "96950", "Saipan", "MP", 15.1889, 145.7535},
                      ZipCase{"Unknown", "00000"}, ZipCase{"MilitaryPostOffice", "09001"},
                      ZipCase{"FourDigits", "7520"}, ZipCase{"SixDigits", "752011"},
                      ZipCase{"Letters", "abcde"}, ZipCase{"Empty", ""},
                      ZipCase{"TrailingBlank", "7520 "}),
    [](const auto& test) { return std::string(test.param.name); });

struct SearchCase {
    const char* name;
    // A std::string, because the long rows are built by concatenation. "Dallas, TX" has 10
    // characters: with 90 blanks it makes 100 and is still answered, with 91 it makes 101 and
    // finds nothing, though trimming would leave the same text. The length therefore counts before
    // blanks are dropped.
    std::string text;
    // The exact number under Search's default limit, which must therefore be at least the 24 that
    // Springfield expects.
    size_t count;
    const char* zip = "";  // of the first place
    const char* place = "";
    const char* state = "";
};

class PlaceSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PlaceSearch, AnswersTheBestPlacesFirst) {
    const SearchCase& c = GetParam();
    const auto places = RealTable().Search(c.text);
    // Must be an ASSERT: with fewer places than expected, places[0] below could read past the end
    // of an empty vector.
    ASSERT_EQ(places.size(), c.count);
    // Rows that expect nothing have no first place to compare.
    if (c.count == 0) return;
    EXPECT_EQ(places[0].zip, c.zip);
    EXPECT_EQ(places[0].name, c.place);
    EXPECT_EQ(places[0].state, c.state);
    // Equal pairs collapse in the set, so it ends up smaller than the answer if a name and state
    // come back twice. Dallas in eight states still gives eight pairs.
    std::set<std::pair<std::string, std::string>> distinct;
    for (const auto& place : places) distinct.insert({place.name, place.state});
    EXPECT_EQ(distinct.size(), places.size()) << "one entry per place name and state";
}

// 75270 is the Dallas ZIP nearest the centre of Dallas's 105 ZIPs.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlaceSearch,
    ::testing::Values(
        SearchCase{"NameCommaState", "Dallas, TX", 1, "75270", "Dallas", "TX"},
        SearchCase{"LowerCaseNoComma", "dallas tx", 1, "75270", "Dallas", "TX"},
        SearchCase{"CapitalsNoBlank", "DALLAS,TX", 1, "75270", "Dallas", "TX"},
        SearchCase{"BlankRuns", "  Dallas \t  tx. ", 1, "75270", "Dallas", "TX"},
        SearchCase{"NameInEveryState", "Dallas", 8, "75270", "Dallas", "TX"},
        SearchCase{"LastWordIsNoState", "New York", 1, "10112", "New York", "NY"},
        SearchCase{"StartOfAName", "Fort Wor", 1, "76102", "Fort Worth", "TX"},
        SearchCase{"StartOfANameInAState", "fort wor tx", 1, "76102", "Fort Worth", "TX"},
        SearchCase{"HyphenAsBlank", "winston salem", 1, "27127", "Winston-Salem", "NC"},
        SearchCase{"ApostropheDropped", "Coeur dAlene, ID", 1, "83814", "Coeur d'Alene", "ID"},
        SearchCase{"DistrictOfColumbia", "Washington DC", 1, "20436", "Washington", "DC"},
        SearchCase{"SpringfieldOfEveryState", "Springfield", 24, "62703", "Springfield", "IL"},
        SearchCase{"HundredCharacters", "Dallas, TX" + std::string(90, ' '), 1, "75270", "Dallas",
                   "TX"},
        SearchCase{"OverAHundredCharacters", "Dallas, TX" + std::string(91, ' '), 0},
        SearchCase{"TwoHundredCharacters", std::string(200, 'a'), 0},
        SearchCase{"StateWithoutThatPlace", "Dallas WY", 0}, SearchCase{"NoSuchPlace", "zzzz", 0},
        SearchCase{"Empty", "", 0}, SearchCase{"Blanks", " \t ", 0},
        SearchCase{"PunctuationOnly", ",.;", 0}),
    [](const auto& test) { return std::string(test.param.name); });

struct NamesCase {
    const char* name;
    const char* text;
    // An expected list holds the complete answer, so a row fails on a surplus place as well as on
    // a missing one.
    std::vector<std::string> places;  // "name, state", best first
};

class PlaceNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(PlaceNames, FindTheseVeryPlaces) {
    std::vector<std::string> found;
    // The name is taken as the table spells it, not as it was typed: "Ft. Mitchell, KY" must come
    // back as "Ft Mitchell, KY", without the dot.
    for (const auto& place : RealTable().Search(GetParam().text))
        found.push_back(place.name + ", " + place.state);
    // Comparing whole vectors checks the order too. For "St. Lou" that puts Saint Louisville, OH
    // between the Saint Louis of MI and that of OK, since places with equally many ZIPs go by
    // state and not by name.
    EXPECT_EQ(found, GetParam().places);
}

// GeoNames writes "Saint Louis" but "Ft Mitchell" (KY) and "Mt Zion" (IL); the territories'
// list writes "St Thomas". Every spelling finds every one of them.
const std::vector<std::string> kSaintLouis = {"Saint Louis, MO", "Saint Louis, MI",
                                              "Saint Louis, OK"};
// Shared by the row with the dot and the one written out, so both texts must give the same places
// in the same order.
const std::vector<std::string> kSaintThomas = {"Saint Thomas, MO", "Saint Thomas, ND",
                                               "Saint Thomas, PA", "St Thomas, VI"};

// What a short word means depends on where it stands: MT at the front of "MT. ZION IL" matches
// Mount, while at the end of "Helena MT" it is the state. A change to how short forms are expanded
// has to keep both rows passing.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlaceNames,
    ::testing::Values(
        NamesCase{"SaintWrittenOut", "Saint Louis", kSaintLouis},
        NamesCase{"SaintWithDot", "St. Louis", kSaintLouis},
        NamesCase{"SaintInCapitals", "ST LOUIS", kSaintLouis},
        NamesCase{"SaintInCapitalsWithState", "ST LOUIS, MO", {"Saint Louis, MO"}},
        NamesCase{"SaintWithDotAndState", "st. louis mo", {"Saint Louis, MO"}},
        // One ZIP each but in MO: by state.
        NamesCase{
            "SaintStartOfAName",
            "St. Lou",
            {"Saint Louis, MO", "Saint Louis, MI", "Saint Louisville, OH", "Saint Louis, OK"}},
        NamesCase{"SaintInTheTerritories", "St. Thomas", kSaintThomas},
        NamesCase{"SaintInTheTerritoriesWrittenOut", "saint thomas", kSaintThomas},
        NamesCase{"FortShortInTheTable",
                  "Fort Mitchell",
                  {"Fort Mitchell, AL", "Ft Mitchell, KY", "Fort Mitchell, VA"}},
        NamesCase{"FortShortWithDot", "Ft. Mitchell, KY", {"Ft Mitchell, KY"}},
        NamesCase{"MountShortInTheTable",
                  "Mount Zion",
                  {"Mount Zion, GA", "Mt Zion, IL", "Mount Zion, WV"}},
        NamesCase{"MountShortWithState", "MT. ZION IL", {"Mt Zion, IL"}},
        NamesCase{"MontanaIsAStateNotAMount", "Helena MT", {"Helena, MT"}},
        NamesCase{"SanJuanOfPuertoRicoAndTexas", "San Juan", {"San Juan, PR", "San Juan, TX"}},
        NamesCase{"TerritoryCode", "pago pago, as", {"Pago Pago, AS"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PlaceSearchOrder, MoreZipsFirstAndTheLimitHolds) {
    // Without a limit the same name gives 24 places (SpringfieldOfEveryState), so these three are
    // cut from a longer list. The ranking has to come before the cut, or the limit could drop IL
    // with its 35 ZIPs.
    const auto places = RealTable().Search("springfield", 3);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].state, "IL");  // 35 ZIPs
    EXPECT_EQ(places[1].state, "MA");  // 19
    EXPECT_EQ(places[2].state, "MO");  // 16
    // Every answer is a ZIP of the table with that very place.
    for (const auto& place : places) {
        const auto zip = RealTable().FindZip(place.zip);
        ASSERT_TRUE(zip.has_value());
        EXPECT_EQ(zip->name, place.name);
        EXPECT_EQ(zip->state, place.state);
    }
}

TEST(LocationsDocument, IsTheFeedsLocationAnswer) {
    std::ifstream fixture(sb::test::FixturePath("feed/locations-dallas_tx.xml").toStdString());
    // The empty braces are the end-of-stream iterator, so this reads the file to its end. The
    // outer braces also keep the line from being parsed as a function declaration.
    const std::string expected{std::istreambuf_iterator<char>(fixture), {}};
    // A fixture that cannot be opened reads as an empty string; stopping here tells that apart
    // from a wrong document.
    ASSERT_FALSE(expected.empty());
    // Compared as text and not parsed, so blanks, line ends and the order of attributes are part
    // of what is checked.
    EXPECT_EQ(nws::LocationsDocument({{"75201", "Dallas", "TX", 32.7904, -96.8044}}), expected);
}

TEST(LocationsDocument, EscapesNamesAndKeepsTheOrder) {
    const std::string document = nws::LocationsDocument(
        {{"12345", "Tom & \"Jerry's\" <Town>", "NY", 1, 2}, {"54321", "Second", "TX", 3, 4}});
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(document.c_str())) << document;
    // pugixml does not resolve namespaces: the aws: prefix is matched as a literal part of each
    // element's name.
    const auto locations = xml.select_nodes("aws:weather/aws:locations/aws:location");
    ASSERT_EQ(locations.size(), 2u);
    // Parsing undoes the escapes, so the attribute must equal the raw name again. The test leaves
    // open which escape is written for a quote or an apostrophe.
    EXPECT_STREQ(locations[0].node().attribute("cityname").value(), "Tom & \"Jerry's\" <Town>");
    EXPECT_STREQ(locations[0].node().attribute("zipcode").value(), "12345");
    EXPECT_STREQ(locations[1].node().attribute("cityname").value(), "Second");
    EXPECT_STREQ(locations[1].node().attribute("statename").value(), "TX");
}

TEST(LocationsDocument, NoPlaceIsTheEmptyAnswer) {
    const std::string document = nws::LocationsDocument({});
    // Looks at the raw text because, once parsed, a self-closing element and an empty pair of tags
    // look alike.
    EXPECT_NE(document.find("<aws:locations />"), std::string::npos) << document;
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(document.c_str())) << document;
    EXPECT_TRUE(xml.child("aws:weather").child("aws:locations"));
    EXPECT_FALSE(xml.child("aws:weather").child("aws:locations").first_child());
}

}  // namespace
