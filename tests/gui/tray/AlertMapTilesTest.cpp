// The alert window's map with its tiles from feedsim on 127.0.0.1, fetched by the real dl
// into the tile cache: tiles under the area, the cache reused and renewed, the proxy login,
// and every way of getting no tile, where the area and the station are drawn all the same.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "FeedSim.h"
#include "platform/TempFiles.h"
#include "settings/StationList.h"
#include "support/DrawnText.h"
#include "support/FakeSeams.h"
#include "support/PixelCount.h"
#include "support/TestEnvironment.h"
#include "tray/AlertAreaMap.h"
#include "tray/AlertWindow.h"

namespace sb {
namespace {

using test::FeedSim;
using test::PixelsNear;

// One colour that neither the area, the station nor the plain ground use.
const QColor kTileColour(0x2e, 0xb8, 0x5c);
// An upper limit in milliseconds for the waits below; they return as soon as their condition
// holds.
constexpr int kTileMillis = 30000;
// Over Love Field, the saved station at 32.8,-96.8.
constexpr const char* kArea = "32.6,-97.1 33.0,-97.1 33.0,-96.5 32.6,-96.5 32.6,-97.1";

// The tile's colour seen through the area's fill.
QColor UnderTheArea(const QColor& tile) {
    // Ordinary alpha blending: the fill's share is a and the tile keeps 1 - a. An alpha of 51, for
    // example, would give a = 0.2, a fifth of the area's colour and four fifths of the tile's.
    const double a = AlertAreaMap::kAreaFillAlpha / 255.0;
    const QColor area = AlertAreaMap::kAreaColour;
    return QColor::fromRgbF(float(area.redF() * a + tile.redF() * (1 - a)),
                            float(area.greenF() * a + tile.greenF() * (1 - a)),
                            float(area.blueF() * a + tile.blueF() * (1 - a)));
}

// True only if the file opened and write took the full length. Truncate drops the old content, so
// empty bytes leave an empty file and still count as success (0 == 0).
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Sets the modification time back by that many hours. ReadWrite gives setFileTime an open file
// without truncating it. Age a file after writing it, since a later write would make it new again.
bool Age(const QString& path, int hours) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * hours),
                            QFileDevice::FileModificationTime);
}

class AlertMapTiles : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so folder, tilePath and cache are
    // ready to use here.
    AlertMapTiles() {
        p.programFolder = test::ProgramDir();
        p.stations.entries << stationlist::JoinStationEntry("Dallas, TX (Love Field)",
                                                            {"KDAL", "75201", "32.8", "-96.8"});
        p.stations.count = 1;
        QDir(cache).removeRecursively();  // the test process keeps one cache for all tests
        // One flat colour makes a drawn tile recognisable by counting pixels, wherever the map
        // places it.
        QImage image(256, 256, QImage::Format_RGB32);
        image.fill(kTileColour);
        image.save(tilePath, "PNG");
    }

    // A feedsim with `options`, the map's template `urlTemplate` with {base} its address.
    void Serve(const QStringList& options,
               const QString& urlTemplate = QStringLiteral("{base}/tiles/{z}/{x}/{y}.png")) {
        // The server is started first because its address goes into the template. Only {base} is
        // replaced here; {z}, {x} and {y} stay in for the map to fill. A failed ASSERT leaves this
        // helper but not the test.
        server = std::make_unique<FeedSim>(folder.path(), options);
        ASSERT_TRUE(server->started());
        p.addresses.mapTileUrl = QString(urlTemplate).replace("{base}", server->baseUrl());
    }
    void ServeTiles() { Serve({QStringLiteral("--tile"), tilePath}); }

    // The map's address and the program folder must be set before this call, because the window is
    // built on p. The alert's ZIP code is that of the saved station.
    std::unique_ptr<AlertWindow> Open() {
        StoredAlert alert{"", "Tornado Warning", "75201", "KFWD.TO.W.0012.2026", {}};
        alert.extras[size_t(AlertExtra::Polygon)] = QString::fromLatin1(kArea);
        auto window = std::make_unique<AlertWindow>(p, alert);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
    // The window once its map has its tiles or has given up on them.
    std::unique_ptr<AlertWindow> OpenAndWait() {
        // Pending ends both when the tiles have come and when the map has given up, so callers ask
        // ShowsTiles to tell the two apart. The null check is needed because EXPECT_NE does not
        // stop the function.
        std::unique_ptr<AlertWindow> window = Open();
        AlertAreaMap* map = window->areaMap;
        EXPECT_NE(map, nullptr);
        if (map) {
            EXPECT_TRUE(QTest::qWaitFor([map] { return !map->TilesPending(); }, kTileMillis));
        }
        QCoreApplication::processEvents();  // the last tile's repaint
        return window;
    }

    QStringList TileRequests() const {
        // Without a server there is no log, and the list is empty. Tests that end the server
        // therefore check it before they compare requests.
        return server ? server->requestLines().filter(QStringLiteral("/tiles/")) : QStringList();
    }
    // Every file below the cache, relative to it.
    QStringList CacheFiles() const {
        QStringList files;
        // Hidden files are included so that a partial file with a leading dot would be noticed
        // too.
        QDirIterator it(cache, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(cache).relativeFilePath(it.next());
        // QDirIterator promises no order, and tests compare two listings taken at different times.
        files.sort();
        return files;
    }
    // What a download leaves unless it is cleared away: its status and partial data files.
    QStringList Leftovers() const {
        // Three places are searched: the temporary folder, the cache and the program's own list of
        // download files. In the cache, a name like 10/235/412.png passes as a tile, while
        // 10/235/412.png.a1B2c3 counts as left over.
        QStringList files =
            QDir(tempfiles::Folder()).entryList({QStringLiteral("SBT*.tmp")}, QDir::Files);
        const QRegularExpression tile(QStringLiteral("^\\d+/\\d+/\\d+\\.png$"));
        for (const QString& file : CacheFiles())
            if (!tile.match(file).hasMatch()) files << file;
        return files + p.downloads.files;
    }

    // The order matters: tilePath is built from folder, and p refers into t. The server comes
    // last, so it is destroyed before the folder it was given.
    QTemporaryDir folder;
    test::NoProxyEnvironment noProxy;
    test::TestProgram t;
    Program& p = t.program;
    QString tilePath = folder.filePath(QStringLiteral("tile.png"));
    QString cache =
        qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/StormbellAlerts/tiles");
    std::unique_ptr<FeedSim> server;
};

TEST_F(AlertMapTiles, ServedTilesLieUnderTheAreaAndStayInTheCache) {
    ServeTiles();
    std::unique_ptr<AlertWindow> w = OpenAndWait();
    const QImage shot = w->grab().toImage();
    // The tile colour is looked for twice, plain around the area and blended beneath it. The
    // second count would fail if the area were filled opaquely or the tiles were drawn over it.
    EXPECT_GT(PixelsNear(shot, kTileColour), 2000) << "the ground round the area";
    EXPECT_GT(PixelsNear(shot, UnderTheArea(kTileColour)), 2000) << "the tiles under the area";
    EXPECT_GT(PixelsNear(shot, AlertAreaMap::kAreaColour), 50) << "the area's outline";
    EXPECT_GT(PixelsNear(shot, AlertAreaMap::kStationColour), 20) << "the station";
    // Rendering the map into this device collects the texts it draws, so the credit line can be
    // checked as text and not as pixels.
    test::DrawnTextDevice texts;
    w->areaMap->render(&texts);
    EXPECT_TRUE(texts.runs().contains(QStringLiteral("© OpenStreetMap contributors")))
        << texts.runs().join(u'|').toStdString();

    const QStringList files = CacheFiles();
    EXPECT_FALSE(files.isEmpty());
    EXPECT_LE(files.size(), maptiles::kMaxTiles);
    // As many requests as files means that no tile was asked for twice and none was fetched
    // without being kept.
    EXPECT_EQ(files.size(), TileRequests().size()) << "each tile fetched once";
    for (const QString& file : files)
        EXPECT_FALSE(QImage(cache + u'/' + file).isNull()) << file.toStdString();
    EXPECT_EQ(Leftovers(), QStringList());
    const QString artifacts = QStringLiteral(SB_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(artifacts));
    EXPECT_TRUE(w->grab().save(artifacts + QStringLiteral("/alert-window-area-tiles.png")));
}

struct CacheCase {
    const char* name;
    // It gets the full path of one cached tile and runs after the first window has closed.
    std::function<void(const QString& file)> change;  // done to every cached tile
    bool serverUp;                                    // for the second window
    bool fetched;                                     // the second window fetches every tile again
};

void PrintTo(const CacheCase& c, std::ostream* out) { *out << c.name; }

class AlertMapCache : public AlertMapTiles, public ::testing::WithParamInterface<CacheCase> {};

// A first window fills the cache; a second one after the change to each tile.
TEST_P(AlertMapCache, ReusesFreshTilesAndFetchesStaleOrDamagedOnesAgain) {
    ServeTiles();
    // The first window is closed at once, so it cannot touch the cache while the tiles are
    // changed.
    OpenAndWait().reset();
    const QStringList files = CacheFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) GetParam().change(cache + u'/' + file);
    // Taken before the second window opens, so the difference below counts that window's requests
    // alone. With 6 tiles, asked is 6, and the total ends at 12 if all are fetched again or stays
    // at 6 if none is.
    const qsizetype asked = TileRequests().size();
    if (!GetParam().serverUp) server.reset();

    std::unique_ptr<AlertWindow> w = OpenAndWait();
    EXPECT_TRUE(w->areaMap->ShowsTiles());
    EXPECT_GT(PixelsNear(w->grab().toImage(), kTileColour), 2000);
    // With the server gone there are no requests to count; the tiles shown above can then only
    // have come from the cache.
    if (server) {
        EXPECT_EQ(TileRequests().size() - asked, GetParam().fetched ? files.size() : 0);
    }
    EXPECT_EQ(CacheFiles(), files) << "each replaced in place";
    for (const QString& file : files) {
        const QFileInfo info(cache + u'/' + file);
        EXPECT_FALSE(QImage(info.filePath()).isNull()) << file.toStdString();
        // A tile set back eight days passes only if it was written anew. Untouched fresh tiles
        // pass because the first window has just stored them.
        EXPECT_GT(info.lastModified(), QDateTime::currentDateTime().addDays(-1))
            << file.toStdString();
    }
    // For the case with a planted partial file this also proves that the old partial was cleared
    // away.
    EXPECT_EQ(Leftovers(), QStringList());
}

// The damaged and the empty tile have a new modification time, so age alone would not reveal them;
// their content has to be looked at. The fresh cases change nothing and differ only in whether the
// server is up.
INSTANTIATE_TEST_SUITE_P(
    Tiles, AlertMapCache,
    ::testing::Values(
        CacheCase{"FreshWithTheServerGone", [](const QString&) {}, false, false},
        CacheCase{"FreshWithTheServerUp", [](const QString&) {}, true, false},
        CacheCase{"EightDaysOldBesideWhatACrashLeft",
                  [](const QString& file) {
                      // 8 * 24 is 192 hours. The partial file is written first and then set back
                      // two hours, since writing it afterwards would renew its time.
                      ASSERT_TRUE(Age(file, 8 * 24));
                      const QString partial = file + QStringLiteral(".a1B2c3");
                      ASSERT_TRUE(WriteFile(partial, "\x89PNG") && Age(partial, 2));
                  },
                  true, true},
        CacheCase{"Damaged",
                  [](const QString& file) { ASSERT_TRUE(WriteFile(file, "\x89PNG\r\n broken")); },
                  true, true},
        CacheCase{"Empty", [](const QString& file) { ASSERT_TRUE(WriteFile(file, "")); }, true,
                  true}),
    [](const auto& row) { return std::string(row.param.name); });

struct NoTileCase {
    const char* name;
    QStringList serverOptions;  // "--tile" followed by "{text}" serves a text file as the tile
    const char* urlTemplate;    // {base} the server's address
    bool serverGone;            // the server has ended before the window opens
    // Compared with the server's log, so it is checked only while the server is still running.
    bool asks;                  // a tile is asked for
    bool dlMissing = false;     // the program's folder holds no dl
};

void PrintTo(const NoTileCase& c, std::ostream* out) { *out << c.name; }

class AlertMapWithoutTiles : public AlertMapTiles,
                             public ::testing::WithParamInterface<NoTileCase> {};

TEST_P(AlertMapWithoutTiles, DrawsTheAreaAndTheStationAloneAndKeepsNothing) {
    const QString text = folder.filePath(QStringLiteral("not-a-tile.html"));
    ASSERT_TRUE(WriteFile(text, "<html><body>Tile server maintenance</body></html>"));
    // A copy, because replaceInStrings changes the list in place and the parameter is const.
    QStringList options = GetParam().serverOptions;
    options.replaceInStrings(QStringLiteral("{text}"), text);
    Serve(options, QString::fromLatin1(GetParam().urlTemplate));
    // The server goes only after Serve has put its address into the template, so the map has a
    // well-formed address where nobody answers.
    if (GetParam().serverGone) server.reset();
    if (GetParam().dlMissing) p.programFolder = folder.filePath(QStringLiteral("no dl here"));

    std::unique_ptr<AlertWindow> w = OpenAndWait();
    const QImage shot = w->grab().toImage();
    EXPECT_FALSE(w->areaMap->ShowsTiles());
    // Not one pixel may have the tile colour, while the area and the station must be drawn as they
    // are with tiles.
    EXPECT_EQ(PixelsNear(shot, kTileColour), 0);
    EXPECT_GT(PixelsNear(shot, AlertAreaMap::kAreaColour), 50);
    EXPECT_GT(PixelsNear(shot, AlertAreaMap::kStationColour), 20);
    if (server) {
        EXPECT_EQ(!TileRequests().isEmpty(), GetParam().asks);
    }
    EXPECT_EQ(CacheFiles(), QStringList()) << "nothing but a proved image is kept";
    EXPECT_EQ(Leftovers(), QStringList());
    EXPECT_TRUE(t.prompts.shown.isEmpty()) << "no message";
}

// The text file's path is known only once a fixture has its temporary folder, so a placeholder
// stands here and the test body replaces it.
const QStringList kTile = {QStringLiteral("--tile"), QStringLiteral("{text}")};

// The addresses with /mode/ still contain /tiles/, so TileRequests counts them. An empty template,
// one without {y} and one that is not http must lead to no request, and neither must a missing dl.
INSTANTIATE_TEST_SUITE_P(
    Sources, AlertMapWithoutTiles,
    ::testing::Values(
        NoTileCase{"ServerGone", {}, "{base}/tiles/{z}/{x}/{y}.png", true, true},
        NoTileCase{"NotFound", {}, "{base}/tiles/{z}/{x}/{y}.png", false, true},
        NoTileCase{"TextInsteadOfAnImage", kTile, "{base}/tiles/{z}/{x}/{y}.png", false, true},
        NoTileCase{"ServerError", {}, "{base}/mode/status/tiles/{z}/{x}/{y}.png", false, true},
        NoTileCase{"NotHttp", {}, "{base}/mode/garbage/tiles/{z}/{x}/{y}.png", false, true},
        NoTileCase{"EmptyTemplate", {}, "", false, false},
        NoTileCase{"TemplateWithoutY", {}, "{base}/tiles/{z}/{x}.png", false, false},
        NoTileCase{"NotTheWeb", {}, "file:///tmp/tiles/{z}/{x}/{y}.png", false, false},
        NoTileCase{"NoDownloader", kTile, "{base}/tiles/{z}/{x}/{y}.png", false, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AlertMapTiles, ClosingTheWindowMidFetchEndsDlAndLeavesNoFile) {
    // The delayed answer keeps the fetch running until the window is closed. Open is used below
    // and not OpenAndWait, which would wait for the tiles.
    Serve({QStringLiteral("--tile"), tilePath, QStringLiteral("--delay"), QStringLiteral("60")},
          QStringLiteral("{base}/mode/delay/tiles/{z}/{x}/{y}.png"));
    std::unique_ptr<AlertWindow> w = Open();
    // A registered download file is the sign that a fetch has begun; closing earlier would test
    // nothing.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !p.downloads.files.isEmpty(); }, kTileMillis));
    // The list is copied before the window goes. A QPointer turns null when its object is deleted,
    // so below a process that is gone is skipped and one that still exists must have stopped.
    const QList<QPointer<QObject>> running = p.downloads.processes;
    w.reset();
    for (const QPointer<QObject>& object : running)
        if (auto* process = qobject_cast<QProcess*>(object.data())) {
            EXPECT_EQ(process->state(), QProcess::NotRunning);
        }
    EXPECT_EQ(CacheFiles(), QStringList());
    EXPECT_EQ(Leftovers(), QStringList());
}

TEST_F(AlertMapTiles, TilesComeThroughTheProxyWithTheUsersLogin) {
    FeedSim proxy(folder.path(),
                  {QStringLiteral("--mode"), QStringLiteral("proxy-auth"), QStringLiteral("--tile"),
                   tilePath, QStringLiteral("--log-headers")});
    ASSERT_TRUE(proxy.started());
    // Set after the fixture's noProxy, so the proxy applies to this test's downloads.
    test::EnvGuard viaProxy("http_proxy", proxy.baseUrl().toLatin1());
    // Names under .test are reserved and do not resolve publicly, so tiles can arrive only if the
    // proxy answers for the host.
    p.addresses.mapTileUrl = QStringLiteral("http://tiles.stormbell.test/tiles/{z}/{x}/{y}.png");
    // The window is a temporary and is closed at the end of the statement. No tile was obtained,
    // so the second window cannot be served from the cache.
    EXPECT_FALSE(OpenAndWait()->areaMap->ShowsTiles()) << "the proxy wants a login";

    p.proxy.userName = QStringLiteral("weather user");
    p.proxy.password = QStringLiteral("s3cret");
    EXPECT_TRUE(OpenAndWait()->areaMap->ShowsTiles());
    // Basic authentication sends the name and password joined by a colon, in Base64. The blank in
    // the user name checks that it reaches the proxy unaltered.
    const QString basic = QString::fromLatin1(QByteArray("weather user:s3cret").toBase64());
    EXPECT_TRUE(
        proxy.headerLines().contains(QStringLiteral("Proxy-Authorization: Basic ") + basic));
}

}  // namespace
}  // namespace sb
