// The place table file: written from GeoNames' text, read back by seeks, and refused
// when it is damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "nws/PlaceTable.h"
#include "support/TestEnvironment.h"

namespace {

// One line of GeoNames' US postal code text.
std::string Line(const std::string& zip, const std::string& name, const std::string& state,
                 const std::string& latitude, const std::string& longitude) {
    // Twelve columns separated by tabs: the ZIP is the second, the name the third, the state code
    // the fifth, and latitude and longitude are the tenth and eleventh. Coordinates come in as
    // text so that a case can pass "north" or "32.7x".
    return "US\t" + zip + "\t" + name + "\tState\t" + state + "\tCounty\t001\t\t\t" + latitude +
           "\t" + longitude + "\t4\n";
}

// Middleton has three ZIPs in MA, two in WI and one each in ID and TN; the MA ZIP at the
// centre of its three points is listed last.
std::string FixtureText() {
    // The rows are not in ZIP order (38052 follows 53563, 05757 follows 83644), so the table has
    // to cope with unsorted input. The mean of the three MA points is 42.1, -71.0033: 01951 lies
    // about 0.007 degrees from it, the other two about 0.1.
    return Line("01949", "Middleton", "MA", "42.0", "-71.0") +
           Line("01950", "Middleton", "MA", "42.2", "-71.0") +
           Line("01951", "Middleton", "MA", "42.1", "-71.01") +
           Line("53562", "Middleton", "WI", "43.1", "-89.5") +
           Line("53563", "Middleton", "WI", "43.2", "-89.5") +
           Line("38052", "Middleton", "TN", "35.06", "-88.89") +
           Line("83644", "Middleton", "ID", "43.71", "-116.62") +
           Line("05757", "Middleton Springs", "VT", "43.48", "-73.12") +
           Line("08401", "Atlantic City", "NJ", "39.36456", "-74.42293") +
           Line("09001", "APO AE", "", "38.1105", "15.6613") +  // military: no state
           Line("75201", "Dallas", "TX", "32.7904", "-96.8044") +
           Line("75201", "Later Duplicate", "TX", "1", "1");
}

std::string TempPath(const std::string& name) {
    return sb::test::IsolatedRoot().toStdString() + "/" + name;
}

// Calls with the same name write to the same path, so a test that needs its own file passes
// another name.
std::string WriteTable(const std::string& text, const std::string& name = "places.dat") {
    const std::string path = TempPath(name);
    std::istringstream in(text);
    std::string error;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. After a
    // failed write the path is still returned, and the caller's own check of Open has to stop the
    // test.
    EXPECT_TRUE(nws::WritePlaceTable(in, path, &error)) << error;
    return path;
}

std::string ReadBytes(const std::string& path) {
    // Binary mode, because text mode on Windows translates line ends, and the damage cases address
    // bytes by their offset in the file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the caller opens the path. Truncating matters for the shortened files: without it the old
    // tail would remain.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PlaceTableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = nws::PlaceTable::Open(WriteTable(FixtureText()));
        // After a fatal failure in SetUp GoogleTest skips the test body, so table() is not reached
        // with an empty optional.
        ASSERT_TRUE(opened.has_value());
        // Moves the table into the fixture, as the local optional ends with SetUp.
        table_.emplace(std::move(*opened));
    }
    const nws::PlaceTable& table() const { return *table_; }

private:
    // Empty until SetUp has opened the file; an optional needs no default-constructed table in the
    // meantime.
    std::optional<nws::PlaceTable> table_;
};

TEST_F(PlaceTableFixture, FindsEveryZipWithItsRowAndRoundsToFourDecimals) {
    const auto dallas = table().FindZip("75201");
    ASSERT_TRUE(dallas.has_value());
    EXPECT_EQ(dallas->name, "Dallas");  // the first row of a ZIP listed twice
    EXPECT_EQ(dallas->state, "TX");
    EXPECT_DOUBLE_EQ(dallas->latitude, 32.7904);
    EXPECT_DOUBLE_EQ(dallas->longitude, -96.8044);
    const auto atlantic = table().FindZip("08401");
    ASSERT_TRUE(atlantic.has_value());
    // 39.36456 must round up to 39.3646; cutting off after four decimals would give 39.3645.
    EXPECT_DOUBLE_EQ(atlantic->latitude, 39.3646);
    EXPECT_DOUBLE_EQ(atlantic->longitude, -74.4229);
    // A miss turns into a default Place, whose ZIP differs from the one asked for, so the
    // comparison fails without dereferencing an empty optional.
    for (const char* zip : {"01949", "05757", "38052", "53563", "83644"})
        EXPECT_EQ(table().FindZip(zip).value_or(nws::Place{}).zip, zip);
    EXPECT_FALSE(table().FindZip("09001"));  // the stateless military row is left out
    EXPECT_FALSE(table().FindZip("00001"));  // below the first record
    EXPECT_FALSE(table().FindZip("99999"));  // above the last
    EXPECT_FALSE(table().FindZip("53564"));  // between two
}

TEST_F(PlaceTableFixture, RanksByZipCountThenStateAndTakesTheCentralZip) {
    // The query is in lower case while the table has "Middleton", so this also covers matching
    // without regard to case.
    const auto places = table().Search("middleton");
    ASSERT_EQ(places.size(), 4u);  // an exact name: Middleton Springs only starts with it
    EXPECT_EQ(places[0].state, "MA");
    EXPECT_EQ(places[0].zip, "01951");  // nearest the centre, though neither first nor lowest
    EXPECT_EQ(places[1].state, "WI");
    EXPECT_EQ(places[2].state, "ID");  // ID and TN have one ZIP each: by state
    EXPECT_EQ(places[3].state, "TN");
    EXPECT_EQ(table().Search("Middleton", 2).size(), 2u);
    // A limit of zero means no places, not an unlimited answer.
    EXPECT_TRUE(table().Search("Middleton", 0).empty());
}

TEST_F(PlaceTableFixture, StartsOfNamesAnswerOnlyWithoutAnExactName) {
    const auto springs = table().Search("Middleton Spr");
    ASSERT_EQ(springs.size(), 1u);
    EXPECT_EQ(springs[0].name, "Middleton Springs");
    // "middle" is no complete name, so the four Middletons and Middleton Springs all answer. MA
    // still leads with its three ZIPs.
    const auto all = table().Search("middle");
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].state, "MA");
    EXPECT_EQ(all[4].state, "VT");  // one ZIP, and VT sorts after ID and TN
    // The two WI points are at 43.1 and 43.2 on one longitude, so each is 0.05 degrees from the
    // midpoint 43.15 and distance cannot decide.
    const auto wisconsin = table().Search("Middleton, wi");
    ASSERT_EQ(wisconsin.size(), 1u);
    EXPECT_EQ(wisconsin[0].zip, "53562");  // two ZIPs equally far from the centre: the lower
    // The state is a strict filter: the search does not fall back to the Middletons of other
    // states.
    EXPECT_TRUE(table().Search("Middleton NY").empty());
}

// One place spelt two ways in one state is one place with both ZIPs, which ranks it.
TEST(PlaceTableSpellings, ShortAndLongNamesOfOneStateAreOnePlace) {
    // If the two GA spellings were kept apart there would be three places with one ZIP each.
    // Joined, they make two places, and GA leads by its count.
    const std::string path = WriteTable(Line("31558", "Saint Marys", "GA", "30.7", "-81.5") +
                                            Line("31559", "St. Marys", "GA", "30.8", "-81.6") +
                                            Line("15857", "Saint Marys", "PA", "41.4", "-78.5"),
                                        "spellings.dat");
    const auto table = nws::PlaceTable::Open(path);
    ASSERT_TRUE(table.has_value());
    // Each spelling of the query must reach both spellings in the table, so the same form has to
    // be used for stored names and for typed text.
    for (const char* text : {"St Marys", "saint marys", "ST. MARYS"}) {
        const auto places = table->Search(text);
        ASSERT_EQ(places.size(), 2u) << text;
        EXPECT_EQ(places[0].state, "GA") << text;  // two ZIPs against one
        EXPECT_EQ(places[1].state, "PA") << text;
    }
}

struct WriteCase {
    const char* name;
    std::string text;
    const char* error;  // a part of the message
};

class PlaceTableWriteErrors : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PlaceTableWriteErrors, RefusesTheTextAndKeepsTheOldFile) {
    // Puts a valid table at the very path the refused text is aimed at, so there is something to
    // keep.
    const std::string path = WriteTable(FixtureText(), "kept.dat");
    std::istringstream in(GetParam().text);
    std::string error;
    EXPECT_FALSE(nws::WritePlaceTable(in, path, &error));
    // Only a fragment is compared, so the wording around it may change as long as the cause, or
    // the line number, stays in the message.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    const auto table = nws::PlaceTable::Open(path);
    ASSERT_TRUE(table.has_value());
    // 75201 comes from the first write, which shows that the refused one neither replaced nor
    // shortened the file.
    EXPECT_TRUE(table->FindZip("75201"));
    // A refused write must not leave a temporary file beside the table.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

const std::string kGood = Line("75201", "Dallas", "TX", "32.7904", "-96.8044");

// Several texts are wrong by very little: 91 is just past the pole, and "32.7x" starts with a
// valid number, so a parser that stops at the first odd character without checking for the end of
// the field would accept it. In "Dal\x01las" the escape ends at the l, which is no hexadecimal
// digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlaceTableWriteErrors,
    ::testing::Values(
        WriteCase{"Empty", "", "no place"},
        WriteCase{"OnlyMilitaryRows", Line("09001", "APO AE", "", "38.1", "15.6"), "no place"},
        WriteCase{"TooFewColumns", kGood + "US\t75202\tDallas\tTexas\tTX\n", "line 2"},
        WriteCase{"ZipOfFourDigits", Line("7520", "Dallas", "TX", "32.7", "-96.8"), "ZIP"},
        WriteCase{"LowerCaseState", Line("75201", "Dallas", "tx", "32.7", "-96.8"), "state"},
        WriteCase{"PunctuationName", Line("75201", "--", "TX", "32.7", "-96.8"), "name"},
        WriteCase{"ControlInName", Line("75201", "Dal\x01las", "TX", "32.7", "-96.8"), "name"},
        WriteCase{"LatitudeNotANumber", Line("75201", "Dallas", "TX", "north", "-96.8"),
                  "coordinates"},
        WriteCase{"LatitudeOutOfRange", Line("75201", "Dallas", "TX", "91", "-96.8"),
                  "coordinates"},
        WriteCase{"TrailingGarbage", Line("75201", "Dallas", "TX", "32.7x", "-96.8"),
                  "coordinates"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PlaceTableWrite, AMissingFolderIsAFailureThatNamesThePath) {
    // The parent folders do not exist and the writer is expected to fail, not to create them.
    const std::string path = TempPath("no/such/folder/places.dat");
    std::istringstream in(kGood);
    std::string error;
    EXPECT_FALSE(nws::WritePlaceTable(in, path, &error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
}

// --- Damaged files ---------------------------------------------------------------------

struct Damage {
    const char* name;
    // A plain function pointer, so the lambdas in the list must capture nothing. The bytes arrive
    // by value, and each function may change its copy and return it.
    std::string (*apply)(std::string bytes);
};

// Adds `delta` to the little-endian 32-bit number at `at`.
std::string AddToNumber(std::string bytes, size_t at, int delta) {
    uint32_t value = 0;
    // The cast to unsigned char is needed where char is signed: a byte such as 0xF0 would
    // otherwise be negative and spoil the higher bytes of the number.
    for (size_t i = 0; i < 4; ++i)
        value |= uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    // Negative steps work by unsigned wraparound: -20 becomes 2^32 - 20, and 100 plus that is 80
    // modulo 2^32.
    value += static_cast<uint32_t>(delta);
    // Writes the lowest byte first, as it was read; the cast to char keeps just the low eight bits
    // of each shift.
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

class DamagedPlaceTable : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedPlaceTable, IsRefusedByOpen) {
    const std::string path = WriteTable(FixtureText());
    // The argument is evaluated before WriteBytes runs, so the file is read in full before it is
    // truncated.
    WriteBytes(path, GetParam().apply(ReadBytes(path)));
    EXPECT_FALSE(nws::PlaceTable::Open(path));
}

// HeaderOnly and ShortOfTheHeader sit on either side of the 32-byte header.
// CountsChangedToFitTheSize raises one count and lowers another so that the total length still
// adds up, which means a comparison with the file size alone would accept it.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPlaceTable,
    ::testing::Values(
        Damage{"Empty", [](std::string) { return std::string(); }},
        Damage{"HeaderOnly", [](std::string b) { return b.substr(0, 32); }},
        Damage{"ShortOfTheHeader", [](std::string b) { return b.substr(0, 31); }},
        Damage{"LastByteCut", [](std::string b) { return b.substr(0, b.size() - 1); }},
        Damage{"ByteAppended", [](std::string b) { return b + '\0'; }},
        Damage{"OtherMagic", [](std::string b) { return b.replace(0, 2, "XX"); }},
        Damage{"NewerVersion", [](std::string b) { return b.replace(8, 1, "\x02"); }},
        Damage{"CountsChangedToFitTheSize",
               [](std::string b) {  // one more ZIP record, 20 string bytes fewer
                   return AddToNumber(AddToNumber(std::move(b), 12, 1), 20, -20);
               }},
        Damage{"TextInstead", [](std::string b) { return std::string(b.size(), 'x'); }}),
    [](const auto& test) { return std::string(test.param.name); });

// The parameterised tests run under the name Files/DamagedPlaceTable, so this plain test can use
// the same suite name.
TEST(DamagedPlaceTable, AMissingFileIsRefused) {
    EXPECT_FALSE(nws::PlaceTable::Open(TempPath("missing.dat")));
    // Some platforms let a folder be opened like a file and fail only on reading, so it is checked
    // apart from the missing path.
    EXPECT_FALSE(nws::PlaceTable::Open(sb::test::IsolatedRoot().toStdString()));  // a folder
}

// Records whose bytes are damaged behind an intact header: every lookup must stay inside
// the file and answer nothing or a well-formed place, never a crash.
class DamagedRecords : public ::testing::TestWithParam<int> {};

TEST_P(DamagedRecords, GiveNothingOrWellFormedPlaces) {
    const std::string path = WriteTable(FixtureText());
    std::string bytes = ReadBytes(path);
    // The parameter is the seed. The C++ standard fixes the sequence of mt19937, so a failing run
    // can be repeated with the same bytes.
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    // Starts behind the 32 header bytes, so the header still agrees with the file's size.
    for (size_t i = 32; i < bytes.size(); ++i)
        bytes[i] = GetParam() == 0 ? '\xFF' : static_cast<char>(random());
    WriteBytes(path, bytes);
    const auto table = nws::PlaceTable::Open(path);
    // Open must accept the file: it judges the header and the size, and damaged records are left
    // for the lookups to deal with. Were it refused here, the lookups below would go untested.
    ASSERT_TRUE(table.has_value());
    std::vector<nws::Place> found;
    for (const char* zip : {"01949", "01951", "53562", "75201", "83644"})
        if (auto place = table->FindZip(zip)) found.push_back(*place);
    // The one-letter texts are there for the search by the start of a name, beside one exact name
    // and one name with a state.
    for (const char* text : {"Middleton", "m", "Dallas TX", "a"})
        for (const nws::Place& place : table->Search(text)) found.push_back(place);
    // No minimum number of places is asked for: with random bytes an empty answer is as valid as a
    // well-formed one.
    for (const nws::Place& place : found) {
        EXPECT_EQ(place.zip.size(), 5u);
        EXPECT_EQ(place.state.size(), 2u);
        EXPECT_FALSE(place.name.empty());
        // A NaN fails this too, since it compares false with any number.
        EXPECT_LE(std::abs(place.latitude), 90);
    }
    // With each record byte at 0xFF no lookup may find anything, whereas random bytes may form a
    // valid record by chance.
    if (GetParam() == 0) {
        EXPECT_TRUE(found.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Fills, DamagedRecords, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto& test) {
                             // Parameter 0 is not used as a random fill, so it gets a name of its
                             // own; the others carry their seed.
                             return test.param == 0 ? std::string("AllOnes")
                                                    : "Random" + std::to_string(test.param);
                         });

}  // namespace
