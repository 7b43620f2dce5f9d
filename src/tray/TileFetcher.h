#pragma once
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <chrono>

#include "alerts/Downloader.h"
#include "tray/MapTiles.h"

class QProcess;

namespace sb {

struct Program;

// Where a map's tiles come from: the address template, how dl runs, and the cache.
struct TileSource {
    QString urlTemplate;  // {z}, {x} and {y}; one that gives no web address means no tiles
    downloader::DownloadSetup setup;
    QString cacheFolder;  // the tiles as <zoom>/<x>/<y>.png below it
};

// The program's tile setting (the station search's), its downloader with the proxy login,
// recorded so the exit ends a fetch, and $XDG_CACHE_HOME/StormbellAlerts/tiles.
TileSource TileSourceFor(Program& program);

// The tiles of one map: each read from the cache while it is fresh and an image, else
// fetched by dl in the background, a few at a time, into a file beside its place in the
// cache that is renamed there once it has proved to be an image. A tile that cannot be had
// stays away until the next map asks; nothing waits and nothing is reported.
class TileFetcher final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::hours kFreshFor{7 * 24};
    static constexpr int kParallel = 2;  // the most a public tile server asks a client to use

    TileFetcher(TileSource source, QObject* parent);
    ~TileFetcher() override;  // ends its downloads and removes their files

    // The tiles the map shows now; the others are dropped. The work starts on the next turn
    // of the event loop, so calling this while painting delays no paint.
    void Want(const QList<maptiles::TileKey>& keys);
    // The tile's image once it has arrived; a null image until then.
    QImage Tile(const maptiles::TileKey& key) const { return images_.value(key); }
    // Whether a wanted tile is still to be read or fetched.
    bool Busy() const { return !queue_.isEmpty() || !running_.isEmpty(); }

signals:
    void TileArrived();
    void Done();  // nothing left to read or fetch

private:
    struct Download {
        QPointer<QProcess> process;
        QString dataFile;
        QString statusFile;
    };

    void SchedulePump();
    void Pump();
    bool ReadFromCache(const maptiles::TileKey& key);
    bool StartFetch(const maptiles::TileKey& key);
    void Finished(const maptiles::TileKey& key, bool succeeded);
    void Keep(const maptiles::TileKey& key, const QImage& image);
    void Forget(const Download& download);

    TileSource source_;
    bool usable_ = false;
    bool pumpScheduled_ = false;
    QList<maptiles::TileKey> queue_;
    QSet<maptiles::TileKey> wanted_;
    QSet<maptiles::TileKey> failed_;
    QHash<maptiles::TileKey, QImage> images_;
    QHash<maptiles::TileKey, Download> running_;
};

}  // namespace sb
