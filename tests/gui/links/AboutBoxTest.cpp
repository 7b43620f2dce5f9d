// The About box offscreen: its texts, its links as a user clicks them, and a screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include "links/AboutDialog.h"
#include "links/ClickableLabel.h"
#include "links/LicencesDialog.h"
#include "support/FakeSeams.h"
#include "support/ShownTexts.h"
#include "support/TestLanguages.h"

namespace sb {
namespace {

// Drives the About box and the licences window with simulated clicks and keys, then checks the
// widgets and the list of addresses that were opened. AboutBoxTest fills in the addresses, builds
// the box and shows it; the link and key fixtures derive from it and add a parameter.
// AboutBoxCredit builds its own box because the feed address has to differ per row before
// construction, and LicencesWindow shows the licences window directly. Opened addresses are
// collected in urls.opened instead of reaching a browser, so comparing the whole list proves both
// what was opened and how often.
class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddressSettings& a = t.program.addresses;
        a.makerSiteUrl = QStringLiteral("http://www.brightfold.example");
        a.makerEmail = QStringLiteral("support@brightfold.example");
        a.copyright = QStringLiteral("Copyright (c) 2026 Brightfold");
        a.weatherSiteUrl = QStringLiteral("http://weather.example");
        a.siteReferralCode = QStringLiteral("z1234");
        a.feedBaseUrl = QStringLiteral("nws:");
        // The constructor is handed the addresses, so they are filled in first; the optional is
        // what lets construction wait until this point.
        box.emplace(t.program.addresses, t.program.seams);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*box));
    }

    // Declared before the box so that it is destroyed after it: the box was given this object's
    // addresses and seams.
    test::TestProgram t;
    std::optional<AboutDialog> box;
};

TEST_F(AboutBoxTest, ShowsTheProgramTheMakerAndTheCredit) {
    EXPECT_EQ(box->windowTitle(), "About Stormbell Alerts");
    EXPECT_EQ(box->versionLabel->text(), "Stormbell Alerts 1.0.2");
    EXPECT_EQ(box->copyrightLabel->text(), "Copyright (c) 2026 Brightfold");
    EXPECT_EQ(box->makerSiteLink->text(), "http://www.brightfold.example");
    EXPECT_EQ(box->makerEmailLink->text(), "support@brightfold.example");
    EXPECT_EQ(box->serviceLabel->text(),
              "Stormbell Alerts shows live severe-weather alerts for your stations.");
    EXPECT_EQ(box->serviceDetailLabel->text(),
              "Watches, warnings and advisories from weather.gov, as they are issued.");
    EXPECT_EQ(box->creditLink->text(), "Alerts from the National Weather Service");
    EXPECT_EQ(box->placeDataLabel->text(), "Place data: GeoNames (geonames.org), CC BY 4.0");
    EXPECT_EQ(box->territoryDataLabel->text(),
              "US territories' place data: SimpleMaps (simplemaps.com), CC BY 4.0");
    EXPECT_EQ(box->programIcon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(box->creditPicture->pixmap().size(), QSize(25, 25));
    EXPECT_EQ(box->okButton->text(), "OK");
    for (QLabel* link :
         {static_cast<QLabel*>(box->makerSiteLink), static_cast<QLabel*>(box->makerEmailLink),
          static_cast<QLabel*>(box->creditLink)}) {
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 204));
        // BitmapCursor means the cursor was made from a picture, not taken from the platform's
        // standard shapes, so the pixmap must exist as well.
        EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
        EXPECT_FALSE(link->cursor().pixmap().isNull());
    }
    // The counter-check: the link colour must belong to the links and not to the labels of the box
    // in general.
    EXPECT_NE(box->copyrightLabel->palette().color(QPalette::WindowText), QColor(0, 0, 204));
}

// The desktop's font, as in every other window: none is forced on the box or its labels.
TEST_F(AboutBoxTest, ShowsThePlatformFont) {
    const QFont platform = QApplication::font();
    QList<QWidget*> widgets = box->findChildren<QWidget*>();
    // findChildren returns descendants at every depth but not the box itself, so it is added by
    // hand.
    widgets.prepend(&*box);
    for (QWidget* widget : widgets) {
        EXPECT_EQ(widget->font().family(), platform.family()) << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pointSizeF(), platform.pointSizeF())
            << widget->objectName().toStdString();
    }
}

// One feed address with what the box must then show and open. Each row runs through both
// AboutBoxCredit tests.
struct CreditCase {
    const char* name;
    const char* feedBaseUrl;
    const char* credit;      // the name beside the credit picture
    const char* namedOnly;   // a data source some text names
    const char* namedNever;  // one that no text may name
    const char* opened;      // the credit's address
};

class AboutBoxCredit : public ::testing::TestWithParam<CreditCase> {
protected:
    void SetUp() override {
        t.program.addresses.feedBaseUrl = QString::fromLatin1(GetParam().feedBaseUrl);
        t.program.addresses.weatherSiteUrl = QStringLiteral("http://weather.example");
        t.program.addresses.siteReferralCode = QStringLiteral("z1234");
        box.emplace(t.program.addresses, t.program.seams);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&*box));
    }
    test::TestProgram t;
    std::optional<AboutDialog> box;
};

// The credit names the service the alerts come from and the place data's source, and a
// click on the picture or on the name opens the service's site.
TEST_P(AboutBoxCredit, NamesTheAlertsSourceAndOpensItsSite) {
    const CreditCase& c = GetParam();
    EXPECT_EQ(box->creditLink->text(), c.credit);
    EXPECT_EQ(box->creditPicture->accessibleName(), c.credit);
    // Joined with line breaks so that a searched name cannot appear by accident where one text
    // ends and the next begins.
    const QString texts = test::ShownTexts(*box).join(u'\n');
    EXPECT_TRUE(texts.contains(c.namedOnly)) << texts.toStdString();
    EXPECT_TRUE(texts.contains("GeoNames")) << texts.toStdString();
    EXPECT_FALSE(texts.contains(c.namedNever)) << texts.toStdString();
    EXPECT_FALSE(texts.contains("Windows")) << texts.toStdString();
    QTest::mouseClick(box->creditPicture, Qt::LeftButton);
    QTest::mouseClick(box->creditLink, Qt::LeftButton);
    // One entry per click: the picture and the name must each open the address once, and the same
    // one.
    EXPECT_EQ(t.urls.opened, (QStringList{c.opened, c.opened}));
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, AboutBoxCredit,
    ::testing::Values(
        CreditCase{"Nws", "nws:", "Alerts from the National Weather Service",
                   "National Weather Service", "WeatherBug", "https://www.weather.gov/"},
        CreditCase{"NwsInCapitals", "NWS:", "Alerts from the National Weather Service",
                   "National Weather Service", "WeatherBug", "https://www.weather.gov/"},
        CreditCase{"OriginalFeed", "http://feed.example", "Weather data feed", "WeatherBug",
                   "National Weather Service", "http://weather.example?zcode=z1234"}),
    [](const auto& row) { return std::string(row.param.name); });

// The credit's words are the box's own texts, so a translation reaches every one of them.
TEST_P(AboutBoxCredit, EveryCreditTextIsTranslated) {
    // The fixture's box took its texts before this translator existed, so a second dialog is built
    // while it is in place.
    const test::MarkingTranslator translator("sb::AboutDialog");
    AboutDialog translated(t.program.addresses, t.program.seams);
    for (QLabel* label : {translated.serviceLabel, translated.serviceDetailLabel,
                          static_cast<QLabel*>(translated.creditLink), translated.placeDataLabel,
                          translated.territoryDataLabel})
        EXPECT_TRUE(label->text().startsWith(test::MarkingTranslator::Marked("")))
            << label->objectName().toStdString() << ": " << label->text().toStdString();
    // The link's text was just found to carry the mark, so equality shows that the picture's
    // accessible name is translated too.
    EXPECT_EQ(translated.creditPicture->accessibleName(), translated.creditLink->text());
}

TEST_F(AboutBoxTest, KeepsAScreenshot) {
    const QString folder = QStringLiteral(SB_ARTIFACT_DIR);
    // mkpath also succeeds when the folder already exists, so repeated runs pass.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QPixmap shot = box->grab();
    EXPECT_GE(shot.width(), 130);
    EXPECT_TRUE(shot.save(folder + "/about-box.png"));
}

// Settings may hold any text; the box shows it, never renders it as markup.
TEST(AboutBoxText, ShowsMarkupInSettingsAsPlainText) {
    test::TestProgram t;
    t.program.addresses.copyright = QStringLiteral("<b>Brightfold</b>");
    AboutDialog box(t.program.addresses, t.program.seams);
    // text() returns the raw string whatever the format, so the comparison below would pass even
    // for a label that renders markup. This check is the one that rules it out.
    EXPECT_EQ(box.copyrightLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.copyrightLabel->text(), "<b>Brightfold</b>");
}

struct LinkCase {
    const char* name;
    // A pointer to member, because the rows are made before a box exists; the test applies it to
    // the fixture's current box.
    ClickableLabel* AboutDialog::*control;
    const char* opened;
};

// Uses WithParamInterface and not TestWithParam because AboutBoxTest already derives from
// ::testing::Test, which must not be inherited twice.
class AboutBoxLinks : public AboutBoxTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AboutBoxLinks, AClickOpensItsAddressOnce) {
    QTest::mouseClick((*box).*(GetParam().control), Qt::LeftButton);
    EXPECT_EQ(t.urls.opened, QStringList{QString::fromLatin1(GetParam().opened)});
    EXPECT_TRUE(box->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Links, AboutBoxLinks,
                         ::testing::Values(LinkCase{"WebAddress", &AboutDialog::makerSiteLink,
                                                    "http://www.brightfold.example"},
                                           LinkCase{"EMail", &AboutDialog::makerEmailLink,
                                                    "mailto:support@brightfold.example"},
                                           LinkCase{"CreditPicture", &AboutDialog::creditPicture,
                                                    "https://www.weather.gov/"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Changing the labels after construction separates the two possible sources: an address remembered
// from the settings would still open brightfold.example.
TEST_F(AboutBoxTest, LinksOpenTheTextShownAtTheClick) {
    box->makerSiteLink->setText(QStringLiteral("http://other.example"));
    box->makerEmailLink->setText(QStringLiteral("other@other.example"));
    QTest::mouseClick(box->makerSiteLink, Qt::LeftButton);
    QTest::mouseClick(box->makerEmailLink, Qt::LeftButton);
    EXPECT_EQ(t.urls.opened, (QStringList{"http://other.example", "mailto:other@other.example"}));
}

TEST_F(AboutBoxTest, APressReleasedOutsideTheLinkOpensNothing) {
    QTest::mousePress(box->makerSiteLink, Qt::LeftButton);
    // The point is in the label's own coordinates, so (-5, -5) lies above and to the left of it. A
    // press inside is therefore not enough; the release has to land on the link too.
    QTest::mouseRelease(box->makerSiteLink, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_TRUE(t.urls.opened.isEmpty());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
};

class AboutBoxLinkKeys : public AboutBoxTest, public ::testing::WithParamInterface<KeyCase> {};

// The box opens with OK focused, so Enter still closes it; Tab from OK wraps to the first link.
TEST_P(AboutBoxLinkKeys, TabReachesTheFirstLinkAndTheKeyOpensIt) {
    // Without an active window focusWidget() is null and the Tab order cannot be followed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*box));
    ASSERT_EQ(QApplication::focusWidget(), box->okButton);
    QTest::keyClick(box->okButton, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box->makerSiteLink);
    QTest::keyClick(box->makerSiteLink, GetParam().key);
    EXPECT_EQ(t.urls.opened, QStringList{"http://www.brightfold.example"});
    // The link has to use up the key: a Return or Enter it passed on would reach the dialog, whose
    // default button closes it.
    EXPECT_TRUE(box->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutBoxLinkKeys,
                         ::testing::Values(KeyCase{"Return", Qt::Key_Return},
                                           KeyCase{"Enter", Qt::Key_Enter},
                                           KeyCase{"Space", Qt::Key_Space}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AboutBoxTest, OtherKeysOnALinkOpenNothing) {
    box->makerEmailLink->setFocus();
    QTest::keyClick(box->makerEmailLink, Qt::Key_A);
    // Return alone opens a link, so this press shows that a Ctrl modifier turns it into a
    // different key.
    QTest::keyClick(box->makerEmailLink, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(t.urls.opened.isEmpty());
}

TEST_F(AboutBoxTest, ALinkReachedByTabShowsAFocusFrame) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*box));
    // Taken while OK still has the focus. The later comparison asks just for some difference in
    // the pixels, not for a particular look of the frame.
    const QImage unfocused = box->makerSiteLink->grab().toImage();
    QTest::keyClick(box->okButton, Qt::Key_Tab);
    ASSERT_TRUE(box->makerSiteLink->hasFocus());
    EXPECT_NE(box->makerSiteLink->grab().toImage(), unfocused);
}

TEST_F(AboutBoxTest, TheLicencesLinkShowsTheLicenceAndTheNotices) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*box));
    QStringList tabs;
    QString licence;
    QString notices;
    bool readOnly = false;
    // Queued before the key press because the licences window is modal and keyClick does not
    // return until it closes. The timer fires inside that window's event loop, copies out what is
    // shown and presses Close; without it the test would hang. If a different window is up, the
    // copies stay empty and readOnly stays false, so the checks below fail.
    QTimer::singleShot(0, box->licencesLink, [&] {
        auto* shown = qobject_cast<LicencesDialog*>(QApplication::activeModalWidget());
        if (!shown) return;
        for (int i = 0; i < shown->tabs->count(); ++i) tabs << shown->tabs->tabText(i);
        licence = shown->licenceText->toPlainText();
        notices = shown->noticesText->toPlainText();
        readOnly = shown->licenceText->isReadOnly() && shown->noticesText->isReadOnly();
        shown->buttons->button(QDialogButtonBox::Close)->click();
    });
    box->licencesLink->setFocus();
    QTest::keyClick(box->licencesLink, Qt::Key_Return);
    EXPECT_EQ(tabs, (QStringList{"&Licence", "&Third-Party Notices"}));
    EXPECT_TRUE(licence.contains("GNU GENERAL PUBLIC LICENSE"));
    EXPECT_TRUE(notices.contains("GeoNames"));
    EXPECT_TRUE(notices.contains("SimpleMaps"));
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(t.urls.opened.isEmpty());
}

class LicencesWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Brings the notices to the front, since a page on a hidden tab cannot take the focus the
        // link tests need.
        window.tabs->setCurrentWidget(window.noticesText);
    }
    QTextBrowser& Notices() { return *window.noticesText; }

    test::TestProgram t;
    // Must follow the test program, whose seams its initialiser uses; members are initialised in
    // the order of declaration.
    LicencesDialog window{t.program.seams};
};

// The notices are Markdown: shown, they are headings, a table and links, never the marks,
// and their lines wrap at the window's edge.
TEST_F(LicencesWindow, ShowsTheNoticesFormattedAndWrappedToTheWindow) {
    const QString shown = Notices().toPlainText();
    EXPECT_TRUE(shown.startsWith("Third-party components and data")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("GeoNames"));
    for (const char* mark : {"# ", "|", "`", "]("})
        EXPECT_FALSE(shown.contains(QLatin1String(mark))) << mark << " in " << shown.toStdString();
    // Markdown tables become QTextTable frames. The loop looks at the direct children of the root
    // frame, so it finds a top-level table and not one nested in another frame.
    bool table = false;
    for (QTextFrame* frame : Notices().document()->rootFrame()->childFrames())
        table = table || qobject_cast<QTextTable*>(frame) != nullptr;
    EXPECT_TRUE(table) << "the components' table";
    // Waits until the document has been laid out; before that its width says nothing about
    // wrapping.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Notices().document()->size().height() > 0; }));
    // Within the window but for Qt's rounding of a table's edge.
    EXPECT_LE(Notices().document()->size().width(), Notices().viewport()->width() + 1);
}

struct NoticeLinkCase {
    const char* name;
    const char* markdown;  // nullptr: the notices as shipped
    QStringList opened;
    bool showsLicence;
};

class NoticeLinks : public LicencesWindow, public ::testing::WithParamInterface<NoticeLinkCase> {};

// Reached with Tab and opened with Enter: a web address goes to the desktop's browser; the
// notices' own link to LICENSE is the other tab; a file of the repository leads nowhere.
TEST_P(NoticeLinks, TheFirstLinkOpensThroughTheProgramsOpener) {
    const NoticeLinkCase& c = GetParam();
    if (c.markdown) Notices().setMarkdown(QString::fromUtf8(c.markdown));
    Notices().setFocus();
    // In a text browser Tab moves to the first link and Return follows it, so each row tests the
    // first link of its text.
    QTest::keyClick(&Notices(), Qt::Key_Tab);
    QTest::keyClick(&Notices(), Qt::Key_Return);
    EXPECT_EQ(t.urls.opened, c.opened);
    EXPECT_EQ(window.tabs->currentWidget(),
              c.showsLicence ? static_cast<QWidget*>(window.licenceText) : window.noticesText);
    // A link that leads nowhere must do so silently: the repository file row expects no address,
    // no change of tab and no message.
    EXPECT_TRUE(t.prompts.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Links, NoticeLinks,
    ::testing::Values(NoticeLinkCase{"WebAddress",
                                     "Place data from [GeoNames](https://www.geonames.org/).",
                                     {"https://www.geonames.org/"},
                                     false},
                      NoticeLinkCase{"LicenceOfTheShippedNotices", nullptr, {}, true},
                      NoticeLinkCase{"RepositoryFile", "See [the read-me](README.md).", {}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AboutBoxTest, OkAndTheCloseBoxBothEndTheModalBox) {
    // SetUp showed the box without a modal loop; it is hidden so that exec() starts from a closed
    // box, as the program would.
    box->hide();
    QTimer::singleShot(0, box->okButton,
                       [this] { QTest::mouseClick(box->okButton, Qt::LeftButton); });
    EXPECT_EQ(box->exec(), QDialog::Accepted);
    EXPECT_FALSE(box->isVisible());
    // The zero timer is set before exec() because exec() blocks; it fires once the modal loop
    // runs. Closing the window counts as Rejected, while OK gave Accepted, and the same box can be
    // run a second time.
    QTimer::singleShot(0, &*box, [this] { box->close(); });
    EXPECT_EQ(box->exec(), QDialog::Rejected);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(t.urls.opened.isEmpty());
}

}  // namespace
}  // namespace sb
