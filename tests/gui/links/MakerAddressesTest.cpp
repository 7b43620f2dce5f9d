// The maker's links exist only where the build or the environment gives an address: the tray
// menu, the About box and the Options dialog with and without a site and an e-mail.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "links/AboutDialog.h"
#include "links/ClickableLabel.h"
#include "options/OptionsDialog.h"
#include "settings/IniOpenSave.h"
#include "support/FakeSeams.h"
#include "tray/TrayController.h"

namespace sb {
namespace {

// An empty string stands for an address that was not given. Neither pointer may be null, since the
// fixture reads the first character of both.
struct AddressCase {
    const char* name;
    const char* site;
    const char* email;
};

void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

class MakerAddresses : public ::testing::TestWithParam<AddressCase> {
protected:
    // Puts the addresses of the current row into the program before a test body builds its window,
    // so the tray menu and both dialogs are constructed with them already in place.
    void SetUp() override {
        p.arguments = {"-id"};
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        p.userFiles.userFolder = p.programFolder;
        p.addresses.makerSiteUrl = QString::fromLatin1(GetParam().site);
        p.addresses.makerEmail = QString::fromLatin1(GetParam().email);
    }
    bool HasSite() const { return *GetParam().site != '\0'; }
    bool HasEmail() const { return *GetParam().email != '\0'; }

    // The visible items as the user reads them, "-" for a separator.
    static QStringList Shown(const QMenu* menu) {
        QStringList out;
        // Hidden entries are skipped, separators included, so a separator left visible after its
        // neighbours were hidden shows up as an extra "-". A submenu counts as one entry under its
        // title.
        for (const QAction* a : menu->actions())
            if (a->isVisible()) out << (a->isSeparator() ? "-" : a->text());
        return out;
    }

    test::TestProgram t;
    // Refers into t, so t has to stay declared above it: members are initialised in the order of
    // declaration.
    Program& p = t.program;
};

TEST_P(MakerAddresses, TrayMenuShowsTheMakersItemsOnlyWithASite) {
    TrayController tray(p);
    tray.SetUpTrayMenu();
    const QStringList head = {"(No Alerts Available)",
                              "-",
                              "Retrieve Severe Alerts",
                              "View National Severe Alerts",
                              "View Weather",
                              "Alert History...",
                              "-",
                              "Options",
                              "-",
                              "About"};
    const QStringList makers = {"Help", "Check for New Version", "-", "Visit Brightfold",
                                "Support Brightfold"};
    // With a site this makes 10 + 5 + 2 = 17 entries, without one 10 + 2 = 12, where a single
    // separator stands between About and Exit.
    const QStringList expected =
        head + (HasSite() ? makers : QStringList{}) + QStringList{"-", "Exit"};
    EXPECT_EQ(Shown(tray.PopupMenu()), expected);
    // The submenu object must exist without a site too; it is then merely empty of visible items.
    auto* help = tray.PopupMenu()->findChild<QMenu*>("helpMenu");
    ASSERT_NE(help, nullptr);
    const QStringList helpItems =
        HasSite() ? QStringList{"Support Forums", "Send Bug Report"} : QStringList{};
    EXPECT_EQ(Shown(help), helpItems);
}

// A double click set to visit the maker opens the site, or without one does nothing at all.
TEST_P(MakerAddresses, VisitClickActionOpensTheSiteOrNothing) {
    p.trayActions.singleClickAction = "No Action";
    p.trayActions.doubleClickAction = "Visit Brightfold";
    TrayController tray(p);
    // Two clicks in a row make the double click. The single-click action is "No Action", so an
    // opened address can come from the double click alone.
    tray.OnTrayClicked();
    tray.OnTrayClicked();
    const QStringList opened = HasSite() ? QStringList{GetParam().site} : QStringList{};
    EXPECT_EQ(t.urls.opened, opened);
    EXPECT_TRUE(t.prompts.shown.isEmpty());
}

TEST_P(MakerAddresses, AboutBoxShowsEachLinkOnlyWithItsAddress) {
    AboutDialog box(p.addresses, p.seams);
    // isVisibleTo tells whether the label would show once the box does, so the box need not be
    // shown; isVisible would be false for all of them here.
    EXPECT_EQ(box.makerSiteLink->isVisibleTo(&box), HasSite());
    EXPECT_EQ(box.makerEmailLink->isVisibleTo(&box), HasEmail());
    EXPECT_TRUE(box.creditPicture->isVisibleTo(&box)) << "the data service's credit stays";
}

TEST_P(MakerAddresses, OptionsHelpButtonOnlyWithASite) {
    OptionsDialog dialog(p, nullptr);
    EXPECT_EQ(dialog.helpButton->isVisibleTo(&dialog), HasSite());
    // OK serves as the control: it shows that a hidden Help button is not just the effect of a
    // wholly hidden dialog.
    EXPECT_TRUE(dialog.okButton->isVisibleTo(&dialog));
}

// The four rows are all the combinations of site and e-mail, which proves that each link depends
// on its own address and not on the other one.
INSTANTIATE_TEST_SUITE_P(Addresses, MakerAddresses,
                         ::testing::Values(AddressCase{"SiteAndEMail", "http://maker.test",
                                                       "support@maker.test"},
                                           AddressCase{"SiteOnly", "http://maker.test", ""},
                                           AddressCase{"EMailOnly", "", "support@maker.test"},
                                           AddressCase{"Neither", "", ""}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb
