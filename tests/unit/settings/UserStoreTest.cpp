/*
 * Exercises the user store through ReadSetting and WriteSetting, the same calls that serve INI
 * mode. Tests look at the result in three ways: through the state that wrote it, through a second
 * state opened on the same file, and as raw bytes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SettingsTestSupport.h"

using namespace sb;
using namespace sb::test;
using IniOpenSave::ReadSetting;
using IniOpenSave::WriteSetting;

class UserStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from dir, so it must be declared after it. Members are destroyed in reverse order,
    // which also lets the settings go before the folder is removed.
    SettingsState settings = StoreSettings(dir.path());
    QString Path() const { return dir.path() + "/store.conf"; }
};

TEST_F(UserStoreTest, NamesMatchWithoutCaseAndKeepTheCaseFirstWritten) {
    WriteSetting(settings, "Alerts", "title1", "Flood Watch");
    EXPECT_EQ(ReadSetting(settings, "alerts", "Title1"), "Flood Watch");
    WriteSetting(settings, "ALERTS", "TITLE1", "Flood Warning");
    // The second write replaces the value in place: there is still one line, under the names from
    // the first write.
    EXPECT_EQ(ReadAll(Path()), "[Alerts]\r\ntitle1=Flood Warning\r\n");
}

TEST_F(UserStoreTest, AnyTextOfAnyLengthComesBackExactly) {
    const QString texts[] = {QString(100000, u'a'),
                             "  blanks kept  ",
                             "\"quotes kept\"",
                             "line\r\nbreaks\nand\rmore",
                             "back\\slash \\n not a break",
                             "[Options]",
                             "KEY=value",
                             QString(QChar(0)) + "nul",
                             "¦ é ✓"};
    int n = 0;
    for (const QString& text : texts) WriteSetting(settings, "S", QString::number(n++), text);
    // A new state has to take the values from the file, so text that survived only in memory would
    // fail here.
    SettingsState reopened = StoreSettings(dir.path());
    n = 0;
    for (const QString& text : texts)
        EXPECT_EQ(ReadSetting(reopened, "S", QString::number(n++)), text) << n;
    // Two of the texts look like a section header and a key line. Stored unescaped, they could be
    // read back as a real setting.
    EXPECT_EQ(ReadSetting(reopened, "Options", "KEY"), "");
}

TEST_F(UserStoreTest, NamesThatLookLikeStructureStayNames) {
    WriteSetting(settings, "Odd]Section", "key=with[brackets]", "v");
    SettingsState reopened = StoreSettings(dir.path());
    EXPECT_EQ(ReadSetting(reopened, "odd]section", "KEY=WITH[BRACKETS]"), "v");
}

TEST_F(UserStoreTest, DeleteSectionAndMissingKeys) {
    WriteSetting(settings, "Alerts", "Count", "3");
    WriteSetting(settings, "Misc", "Runs", "1");
    // The section is named in another case than it was written. Deleted and never written keys
    // both read as empty, so a caller cannot tell them apart.
    IniOpenSave::DeleteSettingSection(settings, "ALERTS");
    EXPECT_EQ(ReadSetting(settings, "Alerts", "Count"), "");
    EXPECT_EQ(ReadSetting(settings, "Misc", "Runs"), "1");
    EXPECT_EQ(ReadSetting(settings, "Misc", "Never"), "");
}
