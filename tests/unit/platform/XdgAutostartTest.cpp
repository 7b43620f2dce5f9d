/*
 * Checks that the start-at-login entry reads back as the command it was written with, and that a
 * user's own edits to it survive. Enable writes or edits one desktop file at FilePath, Command
 * reads the program back from its Exec line, and Disable removes the file. That file on disk is
 * the state the tests share, so it has to be gone before the next test starts; the fixture sees to
 * this in its destructor.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../settings/SettingsTestSupport.h"
#include "platform/XdgAutostart.h"

using namespace sb;

TEST(XdgAutostart, EntryIsAnAutostartFileWhoseExecNamesTheProgram) {
    platform::XdgAutostart autostart;
    // The name holds blanks, quotes, a dollar sign and a percent sign, which an Exec line treats
    // specially.
    const QString folder = "/opt/storm bell/\"odd\" $dir%";
    EXPECT_EQ(autostart.Command(), "");
    autostart.Enable(AutostartCommand(folder));
    const QByteArray file = test::ReadAll(platform::XdgAutostart::FilePath());
    EXPECT_TRUE(file.startsWith("[Desktop Entry]\n"));
    // Two layers of escaping apply: quoting puts one backslash before a quote or dollar sign, and
    // the entry's string rules double that backslash. A percent sign is doubled because a single
    // one starts a field code.
    EXPECT_TRUE(file.contains("\nExec=\"/opt/storm bell/\\\\\"odd\\\\\" \\\\$dir%%/SBAlerts\"\n"))
        << file.toStdString();
    EXPECT_EQ(autostart.Command(), folder + "/SBAlerts");
    autostart.Disable();
    EXPECT_FALSE(QFile::exists(platform::XdgAutostart::FilePath()));
    EXPECT_EQ(autostart.Command(), "");
}

namespace {

void WriteAutostartFile(const QByteArray& text) {
    const QString path = platform::XdgAutostart::FilePath();
    // Opening a file does not create its folder, and on a fresh account there may be none yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The value of key in the [Desktop Entry] group of a desktop file.
QString EntryValue(const QByteArray& file, const QString& key) {
    bool inEntry = false;
    for (const QString& line : QString::fromUtf8(file).split(u'\n')) {
        // Each header line decides anew, so a key of the same name in another group is not taken.
        if (line.startsWith(u'[')) inEntry = line == "[Desktop Entry]";
        if (inEntry && line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    }
    return {};
}

// Each test starts without an entry and leaves none behind.
class AutostartFile : public ::testing::Test {
protected:
    ~AutostartFile() override { QFile::remove(platform::XdgAutostart::FilePath()); }
    platform::XdgAutostart autostart;
};

struct SwitchCase {
    const char* name;
    const char* lines;  // the entry's lines besides its header and Exec
    bool present;
};

class AutostartSwitch : public AutostartFile, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AutostartSwitch, ASwitchedOffEntryReadsAsNoEntry) {
    // The second group says Hidden=true in each row, so the rows that expect a command also show
    // that only the entry's own group counts.
    WriteAutostartFile(QByteArray("[Desktop Entry]\nType=Application\nExec=/x/SBAlerts\n") +
                       GetParam().lines + "[Desktop Action other]\nHidden=true\n");
    EXPECT_EQ(autostart.Command(), GetParam().present ? "/x/SBAlerts" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AutostartSwitch,
    ::testing::Values(SwitchCase{"Hidden", "Hidden=true\n", false},
                      SwitchCase{"HiddenWithBlanks", "Hidden = true\n", false},
                      SwitchCase{"GnomeDisabled", "X-GNOME-Autostart-enabled=false\n", false},
                      SwitchCase{"NotHidden", "Hidden=false\n", true},
                      SwitchCase{"GnomeEnabled", "X-GNOME-Autostart-enabled=true\n", true},
                      SwitchCase{"OnlyAnotherGroupHidden", "", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AutostartFile, WritingOverASwitchedOffEntrySwitchesItOnAndKeepsTheUsersLines) {
    WriteAutostartFile(
        "# mine\n[Desktop Entry]\nName=My storm watch\nHidden=true\nIcon=my-icon\n"
        "Exec=/old place/SBAlerts --quiet\nX-GNOME-Autostart-enabled=false\n"
        "X-GNOME-Autostart-Delay=30\n\n[Desktop Action other]\nExec=other\nHidden=true\n");
    // The file is edited in place: both switches are turned, the old command goes together with
    // its --quiet, and the comment, the order of lines, the delay and the other group stay as they
    // were.
    autostart.Enable("/new/SBAlerts");
    EXPECT_EQ(test::ReadAll(platform::XdgAutostart::FilePath()),
              "# mine\n[Desktop Entry]\nName=My storm watch\nHidden=false\nIcon=my-icon\n"
              "Exec=\"/new/SBAlerts\"\nX-GNOME-Autostart-enabled=true\n"
              "X-GNOME-Autostart-Delay=30\n\n[Desktop Action other]\nExec=other\nHidden=true\n");
    EXPECT_EQ(autostart.Command(), "/new/SBAlerts");
}

TEST_F(AutostartFile, AnEntryWithoutExecGainsOneAndAFileWithoutAnEntryIsReplaced) {
    WriteAutostartFile("[Desktop Entry]\nName=Mine\n");
    autostart.Enable("/new/SBAlerts");
    // The new Exec line goes right below the header, and no switch is added to an entry that has
    // none.
    EXPECT_EQ(test::ReadAll(platform::XdgAutostart::FilePath()),
              "[Desktop Entry]\nExec=\"/new/SBAlerts\"\nName=Mine\n");
    WriteAutostartFile("not a desktop file\n");
    autostart.Enable("/new/SBAlerts");
    const QByteArray file = test::ReadAll(platform::XdgAutostart::FilePath());
    EXPECT_TRUE(file.startsWith("[Desktop Entry]\n")) << file.toStdString();
    EXPECT_EQ(autostart.Command(), "/new/SBAlerts");
}

TEST_F(AutostartFile, ANewEntryNamesTheIconTheInstalledDesktopEntryNames) {
    const QByteArray installed = test::ReadAll(SB_DESKTOP_ENTRY_FILE);
    // Without this check two missing icons would both read as empty and compare equal.
    ASSERT_FALSE(EntryValue(installed, "Icon").isEmpty()) << SB_DESKTOP_ENTRY_FILE;
    autostart.Enable("/x/SBAlerts");
    const QByteArray entry = test::ReadAll(platform::XdgAutostart::FilePath());
    EXPECT_EQ(EntryValue(entry, "Icon"), EntryValue(installed, "Icon"));
    EXPECT_EQ(EntryValue(entry, "X-GNOME-Autostart-enabled"), "true");
}

}  // namespace
