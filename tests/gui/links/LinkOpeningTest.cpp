// Every link of the tray menu, the About box and the Options dialog through the real
// desktop opener to a stand-in xdg-open on PATH. Qt's offscreen platform opens no URL
// (its services refuse), so this runs on xcb inside scripts/desktop-session, where
// QDesktopServices hands the address to the first xdg-open on PATH.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <memory>

#include "config/BuildConfig.h"
#include "links/AboutDialog.h"
#include "links/ClickableLabel.h"
#include "links/WebLinks.h"
#include "options/OptionsDialog.h"
#include "platform/DesktopUrlOpener.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "support/TestEnvironment.h"
#include "tray/TrayController.h"

namespace sb {
namespace {

// One xdg-open for the whole process: Qt looks for the browser once and keeps it.
class StubXdgOpen {
public:
    StubXdgOpen() {
        const QString script = folder_.path() + "/xdg-open";
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The argument count, then each argument on a line of its own.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" + Log().toUtf8() + "'\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Log() const { return folder_.path() + "/opened.txt"; }
    QString Folder() const { return folder_.path(); }

private:
    // Qt splits "browser address" at blanks, so the folder must not hold one.
    QTemporaryDir folder_{QDir::tempPath() + "/xdg-stub-XXXXXX"};
};

StubXdgOpen& Stub() {
    static StubXdgOpen stub;
    static test::EnvGuard path("PATH", (stub.Folder() + ":" + qgetenv("PATH")).toUtf8());
    static test::EnvGuard browser("BROWSER", std::nullopt);
    static test::EnvGuard defaultBrowser("DEFAULT_BROWSER", std::nullopt);
    return stub;
}

QStringList LogLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeLast();  // after the last newline
    return lines;
}

class LinkOpening : public ::testing::Test {
public:
    LinkOpening() : stub(Stub()) {
        p.seams.urls = &opener;
        AddressSettings& a = p.addresses;
        a.feedBaseUrl = "http://feed.test";  // the original feed's pages
        a.weatherSiteUrl = "http://weather.test";
        a.siteReferralCode = "z1234";
        a.makerSiteUrl = "http://maker.test";
        a.makerEmail = "support@maker.test";
        p.arguments = {"-id"};
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        p.userFiles.userFolder = p.programFolder;
        p.trayActions.singleClickAction = "View National Severe Weather Alerts";
        p.trayActions.doubleClickAction = "No Action";
        p.trayActions.autoUpdateInterval = "Every 15 minutes";
        p.stations.entries = {stationlist::JoinStationEntry("Dallas", {"KDAL", "75201", "1", "2"}),
                              ""};
        p.stations.count = 1;
        QFile::remove(stub.Log());
    }

    // The arguments xdg-open was started with for one action, once it has run.
    QStringList OpenedBy(const std::function<void()>& action) {
        action();
        if (!QTest::qWaitFor([&] { return !LogLines(stub.Log()).isEmpty(); }, 10000)) return {};
        QStringList lines = LogLines(stub.Log());
        const int count = lines.takeFirst().toInt();
        EXPECT_EQ(count, lines.size()) << "xdg-open was started more than once";  // or cut short
        return lines;
    }

    // What a user does to follow each kind of link.
    void ChooseInTrayMenu(const char* name) {
        TrayController tray(p);
        tray.SetUpTrayMenu();
        auto* item = tray.PopupMenu()->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }
    void ClickInAboutBox(ClickableLabel* AboutDialog::*control) {
        AboutDialog box(p.addresses, p.seams);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.*control, Qt::LeftButton);
    }
    void ClickOptionsHelp() {
        OptionsDialog dialog(p, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    }

    StubXdgOpen& stub;
    test::TestProgram t;
    Program& p = t.program;
    platform::DesktopUrlOpener opener;
};

struct LinkCase {
    const char* name;
    std::function<void(LinkOpening&)> action;
    QString address;  // as the user reads it, decoded
};

void PrintTo(const LinkCase& link, std::ostream* out) { *out << link.name; }

class EveryLink : public LinkOpening, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(EveryLink, OpensExactlyItsAddress) {
    const QStringList opened = OpenedBy([this] { GetParam().action(*this); });
    EXPECT_TRUE(t.prompts.shown.isEmpty()) << "the desktop reported a failure";
    ASSERT_EQ(opened.size(), 1);
    const QUrl url(opened.first(), QUrl::StrictMode);
    EXPECT_TRUE(url.isValid()) << opened.first().toStdString();
    EXPECT_EQ(QUrl::fromPercentEncoding(opened.first().toUtf8()), GetParam().address);
}

LinkCase Tray(const char* name, const char* item, const QString& address) {
    return {name, [item](LinkOpening& f) { f.ChooseInTrayMenu(item); }, address};
}
LinkCase About(const char* name, ClickableLabel* AboutDialog::*control, const QString& address) {
    return {name, [control](LinkOpening& f) { f.ClickInAboutBox(control); }, address};
}

INSTANTIATE_TEST_SUITE_P(
    Links, EveryLink,
    ::testing::Values(
        Tray("NationalMap", "nationalAlertsItem",
             "http://weather.test/severe-weather/national-alert-map.html?zcode=z1234"
             "&country=US&country_name=USA&zip=75201"),
        Tray("SupportForums", "supportForumsItem", "http://maker.test/Forum/index.php?c=24"),
        Tray("SendBugReport", "bugReportItem",
             QString("http://maker.test/Bug-Report.asp?Application=Stormbell Alerts&Version=") +
                 build::kVersion),
        Tray("VisitMaker", "makerHomeItem", "http://maker.test"),
        Tray("SupportMaker", "supportMakerItem", "http://maker.test/Donate.asp"),
        About("AboutWebAddress", &AboutDialog::makerSiteLink, "http://maker.test"),
        About("AboutEMail", &AboutDialog::makerEmailLink, "mailto:support@maker.test"),
        About("AboutCreditPicture", &AboutDialog::creditPicture, "http://weather.test?zcode=z1234"),
        LinkCase{"OptionsHelp", [](LinkOpening& f) { f.ClickOptionsHelp(); },
                 "http://maker.test/Forum"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LinkOpening, AnAddressWithoutASchemeIsRefusedAndShown) {
    EXPECT_FALSE(opener.Open("maker.test/Forum"));
    weblinks::OpenUrl(p.seams, "not an address");
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text,
              "Stormbell Alerts could not open this address:\nnot an address");
    EXPECT_FALSE(QFile::exists(stub.Log()));
}

}  // namespace
}  // namespace sb
