// "Check for New Version" end to end: the real dl fetches the version file from feedsim.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "FeedSim.h"
#include "links/VersionCheck.h"
#include "platform/TempFiles.h"
#include "settings/IniOpenSave.h"
#include "support/FakeSeams.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

using sb::test::ReadAll;
using sb::test::WriteAll;

namespace sb {
namespace {

const QString kFailureText = QStringLiteral(
    "The attempt to check for an updated version of Stormbell Alerts failed!\r\n\r\n"
    "Please visit Brightfold to check for a new version.");
const QString kUpToDateText =
    QStringLiteral("You are using the latest version of Stormbell Alerts.");

QString OfferText(const QString& version) {
    return "Stormbell Alerts v" + version + " is available!  Would you like to download it now?";
}

// A program folder of its own (with a blank in its name) holding a link to the real dl, an
// INI settings file that says which version is running, and a feedsim serving the version
// file from versionFile.
class VersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programFolder = dir.filePath(QStringLiteral("program folder"));
        ASSERT_TRUE(QDir().mkpath(programFolder));
        ASSERT_TRUE(QFile::link(test::ToolPath(QStringLiteral("dl")), programFolder + "/dl"));
        versionFile = dir.filePath(QStringLiteral("SBAlerts.txt"));
        sim.emplace(dir.path(), QStringList{"--file", "/SBAlerts.txt=" + versionFile});
        ASSERT_TRUE(sim->started());

        Program& p = t.program;
        p.programFolder = programFolder;
        IniOpenSave::ChooseStorageMode(p.settings, {QStringLiteral("-id")}, programFolder,
                                       dir.filePath(QStringLiteral("store.ini")));
        SetRunningVersion(QStringLiteral("1.0.2"));
        p.addresses.makerSiteUrl = sim->baseUrl();
        p.addresses.downloadTimeoutSeconds = 30;
    }

    void SetRunningVersion(const QString& version) {
        IniOpenSave::WriteSetting(t.program.settings, "Misc", "Version", version);
    }

    // Every transfer file is gone: the fixed pair in the program folder, and any temporary one.
    void ExpectNoTransferFiles() {
        const QDir folder(programFolder);
        EXPECT_FALSE(QFileInfo(folder.filePath("che.wt")).isFile());
        EXPECT_FALSE(QFileInfo(folder.filePath("chet.wt")).isFile());
        EXPECT_EQ(QDir(tempfiles::Folder()).entryList({"SBA*.tmp"}, QDir::Files), QStringList());
    }

    test::NoProxyEnvironment noProxy;
    QTemporaryDir dir;
    QString programFolder;
    QString versionFile;
    std::optional<test::FeedSim> sim;
    test::TestProgram t;
};

enum class Outcome { Offer, UpToDate, Failure };

struct CheckCase {
    const char* name;
    const char* served;    // the version file's content; nullptr: no such file
    const char* running;   // "Misc"/"Version"
    const char* sitePath;  // appended to the maker's site address ("/mode/..." misbehaves)
    int timeoutSeconds;
    PromptAnswer answer;  // to the offer
    Outcome outcome;
    const char* offered;  // the version shown in the offer
};

class VersionCheckCases : public VersionCheckTest,
                          public ::testing::WithParamInterface<CheckCase> {};

TEST_P(VersionCheckCases, TellsTheOutcomeAndLeavesNoTransferFile) {
    const CheckCase& c = GetParam();
    if (c.served) WriteAll(versionFile, c.served);
    SetRunningVersion(QString::fromLatin1(c.running));
    Program& p = t.program;
    p.addresses.makerSiteUrl += QString::fromLatin1(c.sitePath);
    p.addresses.downloadTimeoutSeconds = c.timeoutSeconds;
    t.prompts.SetNextAnswer(c.answer);

    CheckForNewVersion(p);

    EXPECT_EQ(sim->requestLines(),
              QStringList{"GET " + QString::fromLatin1(c.sitePath) + "/SBAlerts.txt HTTP/1.1"});
    ASSERT_EQ(t.prompts.shown.size(), 1);
    const test::PromptRecord& shown = t.prompts.shown[0];
    QStringList expectedOpened;
    switch (c.outcome) {
        case Outcome::Offer:
            EXPECT_EQ(shown.text, OfferText(QString::fromLatin1(c.offered)));
            EXPECT_EQ(shown.buttons, PromptButtons::YesNo);
            EXPECT_EQ(shown.icon, PromptIcon::Information);
            if (c.answer == PromptAnswer::Yes)
                expectedOpened << p.addresses.makerSiteUrl + "/Stormbell-Alerts.asp";
            break;
        case Outcome::UpToDate:
            EXPECT_EQ(shown.text, kUpToDateText);
            EXPECT_EQ(shown.buttons, PromptButtons::Ok);
            EXPECT_EQ(shown.icon, PromptIcon::Information);
            break;
        case Outcome::Failure:
            EXPECT_EQ(shown.text, kFailureText);
            EXPECT_EQ(shown.buttons, PromptButtons::Ok);
            EXPECT_EQ(shown.icon, PromptIcon::Warning);
            break;
    }
    EXPECT_EQ(t.urls.opened, expectedOpened);
    ExpectNoTransferFiles();
}

constexpr const char* kErrorPage =
    "<!DOCTYPE html>\r\n<html><head><title>404 Not Found</title></head>\r\n"
    "<body><h1>Not Found</h1><p>The requested URL /SBAlerts.txt was not found on this "
    "server.</p><hr><address>Web Server at 127.0.0.1</address></body></html>\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionCheckCases,
    ::testing::Values(CheckCase{"NewerWithLineBreakAnsweredYes", "1.0.3\r\n", "1.0.2", "", 30,
                                PromptAnswer::Yes, Outcome::Offer, "1.0.3"},
                      CheckCase{"NewerAnsweredNo", "1.0.3", "1.0.2", "", 30, PromptAnswer::No,
                                Outcome::Offer, "1.0.3"},
                      CheckCase{"ShorterButNewer", "1.1\n", "1.0.2", "", 30, PromptAnswer::No,
                                Outcome::Offer, "1.1"},
                      CheckCase{"BlanksAroundTheVersion", "  1.0.3  \r\n", "1.0.2", "", 30,
                                PromptAnswer::No, Outcome::Offer, "1.0.3"},
                      CheckCase{"OwnVersion", "1.0.2\r\n", "1.0.2", "", 30, PromptAnswer::No,
                                Outcome::UpToDate, nullptr},
                      CheckCase{"Older", "1.0.1\r\n", "1.0.2", "", 30, PromptAnswer::No,
                                Outcome::UpToDate, nullptr},
                      // The running version comes from the settings written at start-up.
                      CheckCase{"RunningIsAhead", "1.0.3", "1.1", "", 30, PromptAnswer::No,
                                Outcome::UpToDate, nullptr},
                      CheckCase{"ShortTextThatIsNoVersion", "soon", "1.0.2", "", 30,
                                PromptAnswer::No, Outcome::UpToDate, nullptr},
                      CheckCase{"HtmlPageServedAsSuccess", kErrorPage, "1.0.2", "", 30,
                                PromptAnswer::No, Outcome::Failure, nullptr},
                      CheckCase{"ServerErrorStatus", "1.0.3", "1.0.2", "/mode/status", 30,
                                PromptAnswer::No, Outcome::Failure, nullptr},
                      CheckCase{"MissingFile", nullptr, "1.0.2", "", 30, PromptAnswer::No,
                                Outcome::Failure, nullptr},
                      CheckCase{"StalledServerRunsOutOfTime", "1.0.3", "1.0.2", "/mode/stall", 1,
                                PromptAnswer::No, Outcome::Failure, nullptr}),
    [](const auto& row) { return std::string(row.param.name); });

// A build without a maker site has no version file to ask for, and nothing to tell.
TEST_F(VersionCheckTest, WithoutAMakerSiteNothingIsAskedOrShown) {
    WriteAll(versionFile, "1.0.3");
    t.program.addresses.makerSiteUrl.clear();
    CheckForNewVersion(t.program);
    EXPECT_TRUE(sim->requestLines().isEmpty());
    EXPECT_TRUE(t.prompts.shown.isEmpty());
    EXPECT_TRUE(t.urls.opened.isEmpty());
    ExpectNoTransferFiles();
}

// Files of an earlier check that never finished: they are neither read nor left behind.
TEST_F(VersionCheckTest, StaleTransferFilesAreNotTakenForAnAnswer) {
    WriteAll(programFolder + "/che.wt", "9.9.9");
    WriteAll(programFolder + "/chet.wt", "0");
    CheckForNewVersion(t.program);  // the version file is missing
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, kFailureText);
    ExpectNoTransferFiles();
}

// When the program folder cannot take the transfer files (here a folder is in the way, which
// stops even root), the check runs on temporary files and still gets its answer.
TEST_F(VersionCheckTest, UnwritableProgramFolderFallsBackToTemporaryFiles) {
    ASSERT_TRUE(QDir().mkpath(programFolder + "/che.wt"));
    WriteAll(versionFile, "1.0.3\r\n");
    t.prompts.SetNextAnswer(PromptAnswer::No);
    CheckForNewVersion(t.program);
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, OfferText("1.0.3"));
    ExpectNoTransferFiles();
    EXPECT_TRUE(QFileInfo(programFolder + "/che.wt").isDir());  // not ours to remove
}

}  // namespace
}  // namespace sb
