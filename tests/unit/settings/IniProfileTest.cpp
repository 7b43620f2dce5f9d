#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SettingsTestSupport.h"

using namespace sb;
using namespace sb::test;
using IniOpenSave::ReadSetting;
using IniOpenSave::WriteSetting;

class IniProfileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SettingsState settings = IniSettings(dir.path());
    QString IniPath() const { return dir.path() + "/Default.ini"; }
    QByteArray FileText() const { return ReadAll(IniPath()); }
};

TEST_F(IniProfileTest, KeysAreWrittenUpperCasedAndReadWithoutRegardToCase) {
    WriteSetting(settings, "Options", "AutoUpdateInterval", "Every 5 minutes");
    EXPECT_EQ(FileText(), "[Options]\r\nAUTOUPDATEINTERVAL=Every 5 minutes\r\n");
    EXPECT_EQ(ReadSetting(settings, "Options", "autoupdateinterval"), "Every 5 minutes");
    EXPECT_EQ(ReadSetting(settings, "OPTIONS", "AutoUpdateInterval"), "Every 5 minutes");
}

TEST_F(IniProfileTest, ReplacingAKeyKeepsItsPlaceAndSectionNameStaysAsWritten) {
    WriteSetting(settings, "Misc", "Runs", "1");
    WriteSetting(settings, "Misc", "Version", "1.0.2");
    WriteSetting(settings, "misc", "runs", "2");
    EXPECT_EQ(FileText(), "[Misc]\r\nRUNS=2\r\nVERSION=1.0.2\r\n");
}

TEST_F(IniProfileTest, MissingKeysSectionsAndFilesReadEmpty) {
    EXPECT_EQ(ReadSetting(settings, "Misc", "Runs"), "");
    WriteSetting(settings, "Misc", "Runs", "1");
    EXPECT_EQ(ReadSetting(settings, "Misc", "Nothing"), "");
    EXPECT_EQ(ReadSetting(settings, "Nowhere", "Runs"), "");
}

struct ReadRuleCase {
    const char* name;
    QByteArray line;
    QString expected;
    QByteArray lineEnd = "\r\n";
};
void PrintTo(const ReadRuleCase& rule, std::ostream* out) { *out << rule.name; }

class IniReadRules : public ::testing::TestWithParam<ReadRuleCase> {};

TEST_P(IniReadRules, ApplyToHandWrittenValues) {
    QTemporaryDir dir;
    const ReadRuleCase& rule = GetParam();
    WriteAll(dir.path() + "/Default.ini", "[S]" + rule.lineEnd + rule.line + rule.lineEnd);
    SettingsState settings = IniSettings(dir.path());
    EXPECT_EQ(ReadSetting(settings, "S", "k"), rule.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Profile, IniReadRules,
    ::testing::Values(ReadRuleCase{"SurroundingBlanks", "K =   spaced out  ", "spaced out"},
                      ReadRuleCase{"OnePairOfQuotes", "K=\"quoted\"", "quoted"},
                      ReadRuleCase{"OnlyOnePair", "K=\"\"twice\"\"", "\"twice\""},
                      ReadRuleCase{"UnmatchedQuote", "K=\"open", "\"open"},
                      ReadRuleCase{"LfOnlyLineEnds", "J=other\nK=plain", "plain", "\n"},
                      ReadRuleCase{"FirstOfTwoEqualKeys", "K=first\r\nk=second", "first"},
                      ReadRuleCase{"EqualsInValue", "K=a=b", "a=b"}),
    [](const auto& info) { return std::string(info.param.name); });

// Long values read back whole: the known-alert list and long alert texts depend on it.
class IniLongValues : public ::testing::TestWithParam<int> {};

TEST_P(IniLongValues, ReadBackWhole) {
    QTemporaryDir dir;
    const QString value = QString(GetParam() - 1, u'x') + u'y';
    SettingsState settings = IniSettings(dir.path());
    WriteSetting(settings, "Alerts", "body1", "\"" + value + "\"");
    EXPECT_EQ(ReadAll(dir.path() + "/Default.ini"),
              "[Alerts]\r\nBODY1=\"" + value.toUtf8() + "\"\r\n");
    SettingsState reader = IniSettings(dir.path());
    EXPECT_EQ(ReadSetting(reader, "alerts", "BODY1"), value);
}

INSTANTIATE_TEST_SUITE_P(Profile, IniLongValues, ::testing::Values(749, 750, 1000, 100000),
                         [](const auto& info) { return std::to_string(info.param) + "Chars"; });

TEST_F(IniProfileTest, DeletingASectionRemovesItAndAllItsKeys) {
    WriteSetting(settings, "Misc", "Runs", "3");
    WriteSetting(settings, "Alerts", "Count", "2");
    WriteSetting(settings, "Alerts", "title1", "Flood Watch");
    IniOpenSave::DeleteSettingSection(settings, "alerts");
    EXPECT_EQ(FileText(), "[Misc]\r\nRUNS=3\r\n");
    EXPECT_EQ(ReadSetting(settings, "Alerts", "Count"), "");
}

TEST_F(IniProfileTest, OrdinaryValuesAreStoredByteForByte) {
    const QString value = "C:\\Sounds\\a \"b\" [c] =d ¦ é";
    WriteSetting(settings, "Options", "Icon", value);
    EXPECT_EQ(FileText(), "[Options]\r\nICON=" + value.toUtf8() + "\r\n");
    EXPECT_EQ(ReadSetting(settings, "Options", "Icon"), value);
}

TEST_F(IniProfileTest, ValuesCanNeverCreateKeysOrSections) {
    const QString hostile = "Flood\r\n[Options]\r\nSINGLECLICKACTION=Visit Brightfold\nx=y\r[Misc]";
    WriteSetting(settings, "Alerts", "body1", hostile);
    WriteSetting(settings, "Alerts", "title1", "{sb-escaped}looks like the marker");
    EXPECT_EQ(ReadSetting(settings, "Options", "SingleClickAction"), "");
    EXPECT_EQ(ReadSetting(settings, "Alerts", "x"), "");
    EXPECT_EQ(ReadSetting(settings, "Alerts", "body1"), hostile);
    EXPECT_EQ(ReadSetting(settings, "Alerts", "title1"), "{sb-escaped}looks like the marker");
    EXPECT_EQ(FileText().count("\r\n"), 3);  // one section line and two key lines
    EXPECT_EQ(FileText().count('\n'), 3);
}

TEST_F(IniProfileTest, AnotherProcessesEditIsSeenByTheNextRead) {
    WriteSetting(settings, "Misc", "Runs", "1");
    WriteAll(IniPath(), "[Misc]\r\nRUNS=22\r\nEXTRA=yes\r\n");
    EXPECT_EQ(ReadSetting(settings, "Misc", "Runs"), "22");
    WriteSetting(settings, "Misc", "Runs", "23");
    EXPECT_EQ(FileText(), "[Misc]\r\nRUNS=23\r\nEXTRA=yes\r\n");
}

// The alert menu reads hundreds of keys in one go: one look at the file, one version of it.
TEST_F(IniProfileTest, ASnapshotsReadsSeeOneVersionAndItsWritesStillSeeTheDisk) {
    WriteSetting(settings, "Alerts", "Count", "1");
    {
        IniOpenSave::SettingsSnapshot snapshot(settings);
        EXPECT_EQ(ReadSetting(settings, "Alerts", "Count"), "1");
        WriteAll(IniPath(), "[Alerts]\r\nCOUNT=22\r\n");
        EXPECT_EQ(ReadSetting(settings, "Alerts", "Count"), "1");
        WriteSetting(settings, "Alerts", "Title1", "Flood Watch");
        EXPECT_EQ(FileText(), "[Alerts]\r\nCOUNT=22\r\nTITLE1=Flood Watch\r\n");
        WriteAll(IniPath(), "[Alerts]\r\nCOUNT=3\r\n");
    }
    EXPECT_EQ(ReadSetting(settings, "Alerts", "Count"), "3");
    EXPECT_EQ(ReadSetting(settings, "Alerts", "Title1"), "");
}

TEST_F(IniProfileTest, CommentsAndStrayLinesSurviveARewrite) {
    WriteAll(IniPath(), "; kept\r\n[Misc]\r\njunk without equals\r\nRUNS=1\r\n");
    WriteSetting(settings, "Misc", "Runs", "2");
    EXPECT_EQ(FileText(), "; kept\r\n[Misc]\r\njunk without equals\r\nRUNS=2\r\n");
}

TEST_F(IniProfileTest, ABatchSavesOnceAtItsEnd) {
    {
        IniOpenSave::SettingsBatch batch(settings);
        WriteSetting(settings, "Alerts", "Count", "1");
        EXPECT_EQ(ReadSetting(settings, "Alerts", "Count"), "1");
        EXPECT_FALSE(QFile::exists(IniPath()));
    }
    EXPECT_EQ(FileText(), "[Alerts]\r\nCOUNT=1\r\n");
}

TEST(IniUnwritableFolder, AWriteThatCannotBeSavedIsNotKept) {
    QTemporaryDir dir;
    WriteAll(dir.path() + "/file", "not a folder");  // even root cannot write below a file
    SettingsState settings = IniSettings(dir.path() + "/file");
    WriteSetting(settings, "Misc", "Runs", "1");
    EXPECT_EQ(ReadSetting(settings, "Misc", "Runs"), "");
}
