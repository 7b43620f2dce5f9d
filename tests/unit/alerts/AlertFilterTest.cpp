/*
 * Checks the alert word filter from the stored settings to the keep-or-reject answer. Each case
 * writes up to two keys of the Options section to a settings store in a temporary folder, loads an
 * AlertFilter from it and asks AlertFilterKeeps about one alert body. The words are split and
 * lower-cased when the filter is loaded, so the cases exercise reading and matching together,
 * while the last test looks at the loaded words and mode directly.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "AlertTestSupport.h"
#include "alerts/AlertFilter.h"

namespace sb {
namespace {

struct FilterCase {
    const char* name;
    const char* storedWords;  // nullptr: the setting is missing
    const char* showSetting;  // nullptr: the setting is missing
    const char* body;
    bool kept;
};

class AlertFilterTest : public ::testing::TestWithParam<FilterCase> {
protected:
    QTemporaryDir dir;
    // The initialiser reads dir.path(), so dir must stay declared above settings: members are
    // initialised in the order of their declaration.
    SettingsState settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
    void Store(const char* key, const char* value) {
        // A null value writes nothing and leaves the key missing, while "" stores an empty text;
        // the cases need both states.
        if (value) IniOpenSave::WriteSetting(settings, "Options", key, QString::fromUtf8(value));
    }
};

TEST_P(AlertFilterTest, KeepsOrRejects) {
    Store("AlertFilters", GetParam().storedWords);
    Store("ShowFilteredWords", GetParam().showSetting);
    const AlertFilter filter = LoadAlertFilter(settings);
    EXPECT_EQ(AlertFilterKeeps(filter, QString::fromUtf8(GetParam().body)), GetParam().kept);
}

// Five bars separate the words. "test|||||flood" gives "test" and "flood": in Ignore mode one hit,
// "flood" in "A Flood Watch", rejects the body. In Show mode "tornado|||||warning" needs both
// words, so "Tornado Watch" is rejected. Words that are empty, blank or only punctuation count in
// neither mode, otherwise "flood|||||" would reject everything.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlertFilterTest,
    ::testing::Values(
        FilterCase{"EmptyListIgnoreMode", "", "False", "Tornado Warning", true},
        FilterCase{"EmptyListShowMode", "", "True", "Tornado Warning", true},
        FilterCase{"MissingListShowMode", nullptr, "True", "anything", true},
        FilterCase{"IgnoreRejectsAnyWord", "test|||||flood", "False", "A Flood Watch", false},
        FilterCase{"IgnoreKeepsWhenNoWord", "test|||||flood", "False", "Heat Advisory", true},
        FilterCase{"ShowNeedsEveryWord", "tornado|||||warning", "True", "Tornado Warning", true},
        FilterCase{"ShowRejectsMissingWord", "tornado|||||warning", "True", "Tornado Watch", false},
        FilterCase{"WordsLowerCasedPhraseMatches", "Heat|||||Wind Chill", "False",
                   "WIND CHILL ADVISORY", false},
        FilterCase{"PlainSubstringNoWordBoundary", "wind", "False", "windchill", false},
        FilterCase{"MissingModeIsIgnoreMode", "flood", nullptr, "Flood Watch", false},
        FilterCase{"ModeOtherThanTrueIsIgnore", "flood", "true ", "Flood Watch", false},
        FilterCase{"TrailingSeparatorEmptyWordMatchesNothing", "flood|||||", "False", "Heat", true},
        FilterCase{"OnlyAnEmptyWordIgnoreMode", "|||||", "False", "Heat", true},
        FilterCase{"BlankWordIgnoreMode", "   ", "False", "Heat   Advisory", true},
        FilterCase{"PunctuationOnlyWordIgnoreMode", "\"", "False", "said \"go\"", true},
        FilterCase{"EmptyWordBesideARealOne", "|||||flood", "False", "A Flood Watch", false},
        FilterCase{"BlankWordShowModeNeedsOnlyTheRealOnes", "tornado|||||  ", "True",
                   "Tornado Warning", true},
        FilterCase{"NonAsciiLowerCased",
                   "\xc3\x9c"
                   "BERFLUTUNG",
                   "False",
                   "\xc3\xbc"
                   "berflutung droht",
                   false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AlertFilterWords, EmptyStoredTextGivesNoWordsAndSplitKeepsOrder) {
    QTemporaryDir dir;
    SettingsState settings = test::MakeSettings(dir.path(), test::StoreKind::UserStore);
    // Nothing has been written yet, so this reads a missing key, which must not yield a list
    // holding one empty word.
    EXPECT_TRUE(LoadAlertFilter(settings).words.isEmpty());
    IniOpenSave::WriteSetting(settings, "Options", "AlertFilters", "Heat|||||Wind Chill");
    IniOpenSave::WriteSetting(settings, "Options", "ShowFilteredWords", "True");
    const AlertFilter filter = LoadAlertFilter(settings);
    EXPECT_TRUE(filter.showMode);
    EXPECT_EQ(filter.words, (QStringList{"heat", "wind chill"}));
}

}  // namespace
}  // namespace sb
