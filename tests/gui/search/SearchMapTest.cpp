// The map through the real map browser plugin (Qt WebEngine, offscreen): placement, the
// written page, centring, a marker click selecting its row, and tiles from a local server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "SearchGuiSupport.h"
#include "config/BuildConfig.h"
#include "search/MapBrowserLoader.h"
#include "search/MapPage.h"
#include "search/StationSearchDialog.h"
#include "settings/AddressSettings.h"

namespace sb {
namespace {

using test::FakeStationHost;
using test::PollUntil;
using test::SearchFixture;

// The upper limit for one wait on the page, not a fixed delay: the waits end as soon as their
// condition holds.
constexpr int kPageMillis = 20000;

// Searches run in the dialog and are observed from both sides: the list's selection in the
// program, and the elements in which the page publishes its state. The page works asynchronously,
// so its state is polled and not read once.
class SearchMapTest : public ::testing::Test {
protected:
    SearchMapTest() = default;
    explicit SearchMapTest(const QStringList& feedOptions) : fixture({}, feedOptions) {}

    void SetUp() override {
        ASSERT_TRUE(fixture.ready());
        factory = search::LoadMapBrowserFactory(test::ProgramDir());
        // Without the plugin there is no map to test, so the test stops here instead of running a
        // dialog that has none.
        ASSERT_NE(factory, nullptr);
        host.window.show();
        dialog =
            std::make_unique<StationSearchDialog>(fixture.program, host, factory, &host.window);
        dialog->show();
        ASSERT_NE(dialog->mapBrowser, nullptr);
    }
    // Takes the dialog and its browser down before any destructor runs. The members of a derived
    // fixture are destroyed before those of this class, so the dialog would otherwise outlive
    // them.
    void TearDown() override { dialog.reset(); }

    // The element's inner HTML once the page answers; "<none>" when it has no such element.
    QString Element(const QString& name) {
        std::optional<std::optional<QString>> answer;
        dialog->mapBrowser->ReadElementHtml(
            name, [&answer](std::optional<QString> html) { answer = html; });
        PollUntil([&answer] { return answer.has_value(); }, kPageMillis);
        return answer && *answer ? **answer : QStringLiteral("<none>");
    }
    QString WaitForElement(const QString& name, const QString& expected) {
        QString value;
        // Reads the element again on each round. The last value is returned even when time runs
        // out, so a failed comparison shows what the page really held.
        PollUntil([&] { return (value = Element(name)) == expected; }, kPageMillis);
        return value;
    }
    void Search(const QString& text) {
        dialog->searchBox->setText(text);
        dialog->searchButton->click();
    }
    int SelectedRow() const {
        const auto selected = dialog->stationList->selectedItems();
        // Gives -1 for no selection, which cannot be mistaken for a row, since rows count from 0.
        return selected.isEmpty() ? -1 : dialog->stationList->indexOfTopLevelItem(selected.first());
    }
    void ClickMapCentre() {
        QWidget* view = dialog->mapBrowser->Widget();
        // The web view passes its input to a child widget, its focus proxy; events sent to the
        // outer view would not reach the page.
        QWidget* target = view->focusProxy() != nullptr ? view->focusProxy() : view;
        const QPoint centre = target->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, centre, target->mapToGlobal(centre), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
    }

    SearchFixture fixture;
    FakeStationHost host;
    MapBrowserFactory* factory = nullptr;
    std::unique_ptr<StationSearchDialog> dialog;
};

// Both rectangles are in the coordinates of the dialog's layout, so they can be compared directly:
// same size and left edge, with a gap of at most 10 pixels.
TEST_F(SearchMapTest, BrowserSitsAboveTheListWithItsSize) {
    const QRect map = dialog->mapArea->geometry();
    const QRect list = dialog->stationList->geometry();
    EXPECT_EQ(map.size(), list.size());
    EXPECT_EQ(map.left(), list.left());
    EXPECT_LT(map.bottom(), list.top());
    EXPECT_LE(list.top() - map.bottom(), 10);
    EXPECT_EQ(dialog->mapBrowser->Widget()->size(), map.size());
}

TEST_F(SearchMapTest, SearchShowsTheStationsAndCentresOnTheFirst) {
    Search("75201");
    ASSERT_EQ(dialog->stationList->topLevelItemCount(), 5);
    // The page has finished loading when the search returns, so the station count can be read
    // without waiting for a value.
    EXPECT_FALSE(dialog->mapBrowser->Busy());
    EXPECT_EQ(Element("MapStations"), "5");
    EXPECT_EQ(Element("SBSelectedCity"), "");
    // Centring happens in the page after loading, so this value has to be waited for.
    EXPECT_EQ(WaitForElement("MapCenter", "32.8471,-96.8518"), "32.8471,-96.8518");
    QFile page(search::MapPagePath(fixture.program.userFiles.userFolder));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The page is written from a template, and its [XML] mark must have been replaced by the
    // station document.
    EXPECT_FALSE(page.readAll().contains("[XML]"));
}

TEST_F(SearchMapTest, ClickingARowCentresTheMapOnIt) {
    Search("75201");
    QTreeWidgetItem* third = dialog->stationList->topLevelItem(2);
    dialog->stationList->setCurrentItem(third);
    // setCurrentItem() does not emit itemClicked, so the click is signalled separately; it is what
    // centres the map.
    emit dialog->stationList->itemClicked(third, 0);
    EXPECT_EQ(WaitForElement("MapCenter", "32.7797,-96.7982"), "32.7797,-96.7982");
}

TEST_F(SearchMapTest, ClickingAMarkerSelectsItsRow) {
    Search("75201");
    QTreeWidgetItem* third = dialog->stationList->topLevelItem(2);
    dialog->stationList->setCurrentItem(third);
    emit dialog->stationList->itemClicked(third, 0);  // the third marker is now in the middle
    ASSERT_EQ(WaitForElement("MapCenter", "32.7797,-96.7982"), "32.7797,-96.7982");
    // Goes back to the first row, so that a later selection of row 2 can only come from the click
    // on the map.
    dialog->stationList->setCurrentItem(dialog->stationList->topLevelItem(0));
    ClickMapCentre();
    // The marker's id travels in two steps: the page publishes it in this element, then the
    // dialog's polling finds it and selects the row.
    EXPECT_EQ(WaitForElement("SBSelectedCity", "DLDWN"), "DLDWN");
    PollUntil([this] { return SelectedRow() == 2; }, kPageMillis);
    EXPECT_EQ(SelectedRow(), 2);
}

TEST_F(SearchMapTest, PublishedIdSelectsOnceAndUnknownIdsNothing) {
    Search("75201");
    // Writes the id into the page directly, as a marker click would, so the test does not depend
    // on where a marker is drawn.
    dialog->mapBrowser->SetElementHtml("SBSelectedCity", "KDAL");
    PollUntil([this] { return SelectedRow() == 3; }, kPageMillis);
    EXPECT_EQ(SelectedRow(), 3);
    // The same id again does not take the row back from the user.
    dialog->stationList->setCurrentItem(dialog->stationList->topLevelItem(0));
    dialog->mapBrowser->SetElementHtml("SBSelectedCity", "KDAL");
    // The condition never holds, so this just runs the event loop for 300 ms and gives the dialog
    // time to react wrongly.
    PollUntil([] { return false; }, 300);
    EXPECT_EQ(SelectedRow(), 0);
    dialog->mapBrowser->SetElementHtml("SBSelectedCity", "NOSUCH");
    PollUntil([] { return false; }, 300);
    EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(SearchMapTest, FeedTextCannotRunInThePage) {
    // A station document whose values try to close the script and inject markup.
    const QString hostile = QStringLiteral(
        "<?xml version=\"1.0\"?><aws:weather xmlns:aws=\"urn:x\"><aws:station id=\"A\\\\&quot;\" "
        "name=\"&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;\nline\" latitude=\"1\" "
        "longitude=\"2\"/></aws:weather>");
    // Written without a search, so the document reaches the page exactly as given. Decoded, its id
    // ends in two backslashes and a quote and its name holds a closing script tag and a line
    // break, all of which have a meaning inside a script.
    ASSERT_TRUE(search::WriteMapPage(fixture.program.userFiles.userFolder, hostile,
                                     fixture.program.addresses.mapTileUrl));
    dialog->mapBrowser->Navigate(
        QUrl::fromLocalFile(search::MapPagePath(fixture.program.userFiles.userFolder)));
    PollUntil([this] { return !dialog->mapBrowser->Busy(); }, kPageMillis);
    EXPECT_EQ(Element("MapStations"), "1");  // the page read the document back whole
}

TEST_F(SearchMapTest, OnlyStationsOnTheGlobeGetAMarker) {
    const QString document = QStringLiteral(
        "<?xml version=\"1.0\"?><aws:weather xmlns:aws=\"urn:x\">"
        "<aws:station id=\"N\" latitude=\"95\" longitude=\"-96.8\"/>"
        "<aws:station id=\"H\" latitude=\"1699999999999999900000000000000\" longitude=\"10\"/>"
        "<aws:station id=\"W\" latitude=\"32.8\" longitude=\"181\"/>"
        "<aws:station id=\"P\" latitude=\"45abc\" longitude=\"10\"/>"
        "<aws:station id=\"E\" latitude=\"-90\" longitude=\"180\"/>"
        "<aws:station id=\"D\" latitude=\"32.8\" longitude=\"-96.8\"/></aws:weather>");
    ASSERT_TRUE(search::WriteMapPage(fixture.program.userFiles.userFolder, document,
                                     fixture.program.addresses.mapTileUrl));
    dialog->mapBrowser->Navigate(
        QUrl::fromLocalFile(search::MapPagePath(fixture.program.userFiles.userFolder)));
    PollUntil([this] { return !dialog->mapBrowser->Busy(); }, kPageMillis);
    // N is past 90 degrees, H is far out of range, W is past 180 degrees, and P has letters after
    // its digits. E sits exactly on both limits, which count as valid, and D is an ordinary place,
    // so two markers are left.
    EXPECT_EQ(Element("MapStations"), "2");
}

// One colour that neither the markers nor the page's background use.
constexpr QRgb kTileColour = qRgb(0x2e, 0xb8, 0x5c);
// The two sites differ in their scheme alone, which decides whether the plain http tile server is
// sent a referrer.
constexpr const char* kSite = "http://maps.stormbell.test";
constexpr const char* kSecureSite = "https://maps.stormbell.test";

// The header lines of every logged request whose request line holds `pathPart`.
QList<QStringList> HeadersOfRequests(const QString& logPath, const QString& pathPart) {
    QFile log(logPath);
    QList<QStringList> requests;
    // A log that cannot be opened gives an empty list, which the polling callers treat as no
    // requests yet.
    if (!log.open(QIODevice::ReadOnly)) return requests;
    bool inMatch = false;
    for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n')) {
        // Header lines are indented in the log and request lines are not. Each unindented line
        // therefore starts a new request and decides whether the indented lines after it are
        // collected or skipped.
        if (!line.startsWith(u' ')) {
            inMatch = line.contains(pathPart);
            if (inMatch) requests.append(QStringList());
        } else if (inMatch) {
            requests.last() << line.trimmed();
        }
    }
    return requests;
}

double ShareOfColour(const QImage& image, QRgb colour) {
    // A null image has no pixels, and the division at the end would be by zero.
    if (image.isNull()) return 0;
    qint64 matching = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Each channel may be off by up to 3, which allows for small rounding when the page is
            // drawn. The comparison counts as 1 or 0.
            matching += qAbs(qRed(pixel) - qRed(colour)) <= 3 &&
                        qAbs(qGreen(pixel) - qGreen(colour)) <= 3 &&
                        qAbs(qBlue(pixel) - qBlue(colour)) <= 3;
        }
    return static_cast<double>(matching) / (static_cast<double>(image.width()) * image.height());
}

// The tile feedsim serves, written before feedsim starts.
struct TileImage {
    TileImage() {
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(kTileColour);
        // A constructor cannot stop a test with ASSERT, so the result is kept for SetUp() to
        // check.
        saved = image.save(tilePath, "PNG");
    }
    QTemporaryDir folder;
    // Depends on the folder declared above it: members are initialised in the order of their
    // declaration.
    QString tilePath = folder.filePath(QStringLiteral("tile.png"));
    bool saved = false;
};

// The tile server learns the program's site only when the build names one.
TEST(MapBrowserSettings, TheUserAgentNamesTheSiteOnlyWhenThereIsOne) {
    const QString program =
        QStringLiteral("StormbellAlerts/") + QString::fromLatin1(build::kVersion);
    AddressSettings addresses;
    addresses.makerSiteUrl = QStringLiteral("https://maker.example.org");
    EXPECT_EQ(search::MapBrowserSettingsFor(addresses).userAgent,
              program + QStringLiteral(" (+https://maker.example.org)"));
    // Without a site the agent is the bare program name, without empty brackets after it, and no
    // referrer is sent either.
    addresses.makerSiteUrl.clear();
    const MapBrowserSettings none = search::MapBrowserSettingsFor(addresses);
    EXPECT_EQ(none.userAgent, program);
    EXPECT_TRUE(none.referer.isEmpty());
}

// The map with its tiles from feedsim on 127.0.0.1, configured as a user would: through
// SB_MAP_TILE_URL, with the program's site from SB_MAKER_SITE_URL.
class MapTileTest : protected TileImage, public SearchMapTest {  // the tile comes first
protected:
    // The base class starts the server first, because the tile address put into the environment
    // contains the server's own address.
    explicit MapTileTest(const char* site = kSite)
        : SearchMapTest({QStringLiteral("--tile"), tilePath, QStringLiteral("--log-headers")}),
          site_("SB_MAKER_SITE_URL", QByteArray(site)),
          tileUrl_("SB_MAP_TILE_URL",
                   (fixture.feed->baseUrl() + QStringLiteral("/tiles/{z}/{x}/{y}.png")).toUtf8()) {
        // Read in the constructor's body, when both variables are set. The fixture's program was
        // built before that, so the two values are copied into it.
        const AddressSettings configured = AddressSettings::FromBuildAndEnvironment();
        fixture.program.addresses.mapTileUrl = configured.mapTileUrl;
        fixture.program.addresses.makerSiteUrl = configured.makerSiteUrl;
    }
    void SetUp() override {
        // Without the image file the server has no tile to serve, and the tests would fail later
        // with a less clear reason.
        ASSERT_TRUE(saved);
        SearchMapTest::SetUp();
    }
    QString ExpectedAgent() const {
        return QStringLiteral("User-Agent: StormbellAlerts/%1 (+%2)")
            .arg(QString::fromLatin1(build::kVersion), fixture.program.addresses.makerSiteUrl);
    }
    QList<QStringList> TileRequests() const {
        // The space before the path ties the match to the start of the request target, as in "GET
        // /tiles/...".
        return HeadersOfRequests(fixture.feed->logPath(), QStringLiteral(" /tiles/"));
    }
    double TileShareOfView() const {
        return ShareOfColour(dialog->mapBrowser->Widget()->grab().toImage(), kTileColour);
    }

private:
    test::EnvGuard site_;
    test::EnvGuard tileUrl_;
};

TEST_F(MapTileTest, TileRequestsNameTheProgramAndItsSite) {
    Search("75201");
    // The page asks for its tiles on its own time after the search has returned, so the log is
    // polled until the first one shows up.
    PollUntil([this] { return !TileRequests().isEmpty(); }, kPageMillis);
    const QList<QStringList> requests = TileRequests();
    ASSERT_FALSE(requests.isEmpty());
    for (const QStringList& headers : requests) {
        // This compares whole header lines, so the referrer must be exactly the site and a slash,
        // with no path of the page behind it.
        EXPECT_TRUE(headers.contains(QStringLiteral("Referer: %1/").arg(kSite)))
            << headers.join('|').toStdString();
        EXPECT_TRUE(headers.contains(ExpectedAgent())) << headers.join('|').toStdString();
    }
}

TEST_F(MapTileTest, ServedTilesAreDrawnAndKeptInTheDiskCache) {
    Search("75201");
    // Half the view is enough, since the markers and other parts of the page cover some of the
    // tiles.
    PollUntil([this] { return TileShareOfView() > 0.5; }, kPageMillis);
    EXPECT_GT(TileShareOfView(), 0.5);
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME") + "/StormbellAlerts/map";
    QDirIterator files(cache, QDir::Files, QDirIterator::Subdirectories);
    // One file anywhere below the folder proves that the cache is in use, whatever layout the
    // engine gives it.
    EXPECT_TRUE(files.hasNext()) << cache.toStdString();
}

// The page's content policy aside, the browser itself lets a page reach the tile server
// and no other, not even another server on the same loopback address.
TEST_F(MapTileTest, APageReachesNoServerButTheTileServer) {
    QTemporaryDir otherFolder;
    test::FeedSim other(otherFolder.path(), {QStringLiteral("--tile"), tilePath});
    ASSERT_TRUE(other.started());
    // A page of the test's own, placed beside the map page, so that it carries no content policy
    // and what holds it back is the browser itself.
    const QString page = fixture.program.userFiles.userFolder + QStringLiteral("/HTML/Probe.html");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(
                   "<html><body><img src=\"%1/tiles/0/0/0.png\"><img src=\"%2/tiles/0/0/0.png\">"
                   "</body></html>")
                   .arg(other.baseUrl(), fixture.feed->baseUrl())
                   .toUtf8());
    file.close();
    dialog->mapBrowser->Navigate(QUrl::fromLocalFile(page));
    PollUntil([this] { return !TileRequests().isEmpty(); }, kPageMillis);
    // The page holds one image from this server, so one request is expected; its arrival also
    // proves that the page was loaded and ran.
    ASSERT_EQ(TileRequests().size(), 1);
    PollUntil([] { return false; }, 300);  // the other image was asked for at the same time
    EXPECT_TRUE(other.requestLines().isEmpty()) << other.requestLines().join('|').toStdString();
}

// The engine cancels a request whose referrer would go from an https site to a plain http
// server: such a tile server gets the program's name alone, and still its tiles are shown.
class SecureSiteMapTileTest : public MapTileTest {
protected:
    // Differs from its base in the site alone; the tiles still come from the local server over
    // plain http.
    SecureSiteMapTileTest() : MapTileTest(kSecureSite) {}
};

TEST_F(SecureSiteMapTileTest, PlainHttpTileServerGetsNoReferrerButServesTheTiles) {
    Search("75201");
    // Waits for drawn tiles and not just for a logged request, since a cancelled request would
    // show in the missing picture.
    PollUntil([this] { return TileShareOfView() > 0.5; }, kPageMillis);
    EXPECT_GT(TileShareOfView(), 0.5);
    const QList<QStringList> requests = TileRequests();
    ASSERT_FALSE(requests.isEmpty());
    for (const QStringList& headers : requests) {
        // The lines are joined so that a referrer with any value is found; a search in the list
        // would match only one exact line.
        EXPECT_FALSE(headers.join(u'\n').contains(QStringLiteral("Referer:")))
            << headers.join('|').toStdString();
        EXPECT_TRUE(headers.contains(ExpectedAgent())) << headers.join('|').toStdString();
    }
}

}  // namespace
}  // namespace sb
