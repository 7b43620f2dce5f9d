#include "tray/TileFetcher.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/TempFiles.h"
#include "program/Program.h"

namespace sb {
namespace {

using maptiles::TileKey;

constexpr int kMaxImageMegabytes = 8;  // a tile is 256 KB decoded; anything far larger is not one
constexpr const char* kStatusPrefix = "SBT";
constexpr std::chrono::hours kLeftoverAge{1};  // a fetch under way is younger

// A damaged file, another kind of file or an image too large to be a tile reads as null.
QImage ReadTileImage(const QString& path) {
    QImageReader reader(path);
    reader.setAllocationLimit(kMaxImageMegabytes);
    return reader.read();
}

bool Fresh(const QFileInfo& file) {
    return file.isFile() &&
           file.lastModified() >= QDateTime::currentDateTime().addSecs(
                                      -std::chrono::seconds(TileFetcher::kFreshFor).count());
}

// A new empty file beside `target`, so the finished tile is renamed into place in one step.
QString MakeFileBeside(const QString& target) {
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

// Over a tile another window fetched meanwhile, too: rename() replaces in one step.
bool MoveInto(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), error);
    return !error;
}

}  // namespace

TileSource TileSourceFor(Program& program) {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return {program.addresses.mapTileUrl, downloader::RecordedSetupFor(program),
            cache.isEmpty() ? QString() : cache + QStringLiteral("/StormbellAlerts/tiles")};
}

TileFetcher::TileFetcher(TileSource source, QObject* parent)
    : QObject(parent),
      source_(std::move(source)),
      usable_(!source_.cacheFolder.isEmpty() &&
              !maptiles::TileUrl(source_.urlTemplate, {}).isEmpty()) {}

TileFetcher::~TileFetcher() {
    for (const Download& download : std::as_const(running_)) {
        if (download.process) {
            disconnect(download.process, nullptr, this, nullptr);
            download.process->kill();  // it deletes itself once it has ended
            download.process->waitForFinished(1000);
        }
        Forget(download);
    }
}

void TileFetcher::Want(const QList<TileKey>& keys) {
    const QSet<TileKey> wanted(keys.cbegin(), keys.cend());
    if (!usable_ || wanted == wanted_) return;
    wanted_ = wanted;
    images_.removeIf([this](const auto& entry) { return !wanted_.contains(entry.key()); });
    // A download no longer wanted goes on: it ends soon and lands in the cache.
    queue_.clear();
    for (const TileKey& key : keys)
        if (!images_.contains(key) && !running_.contains(key) && !failed_.contains(key) &&
            !queue_.contains(key))
            queue_.append(key);
    if (!queue_.isEmpty()) SchedulePump();
}

void TileFetcher::SchedulePump() {
    if (pumpScheduled_) return;
    pumpScheduled_ = true;
    QMetaObject::invokeMethod(this, &TileFetcher::Pump, Qt::QueuedConnection);
}

void TileFetcher::Pump() {
    pumpScheduled_ = false;
    while (!queue_.isEmpty() && running_.size() < kParallel) {
        const TileKey key = queue_.takeFirst();
        if (!ReadFromCache(key) && !StartFetch(key)) failed_.insert(key);
    }
}

// A stale or unreadable file is fetched again; the new one replaces it.
bool TileFetcher::ReadFromCache(const TileKey& key) {
    const QFileInfo file(maptiles::TilePath(source_.cacheFolder, key));
    if (!Fresh(file)) return false;
    const QImage image = ReadTileImage(file.filePath());
    if (image.isNull()) return false;
    Keep(key, image);
    return true;
}

bool TileFetcher::StartFetch(const TileKey& key) {
    const QString url = maptiles::TileUrl(source_.urlTemplate, key);
    const QString target = maptiles::TilePath(source_.cacheFolder, key);
    const QString folder = QFileInfo(target).path();
    if (url.isEmpty() || !QDir().mkpath(folder)) return false;
    // What a fetch cut short by a crash left beside the tiles.
    platform::RemoveSaveLeftovers(folder, {QStringLiteral("*.png")}, kLeftoverAge);
    Download download{nullptr, MakeFileBeside(target),
                      tempfiles::NewFile(QString::fromLatin1(kStatusPrefix))};
    if (!download.dataFile.isEmpty() && !download.statusFile.isEmpty())
        download.process = downloader::StartDownload(
            source_.setup, url, download.dataFile, download.statusFile, this,
            [this, key](const downloader::DownloadOutcome& outcome) {
                Finished(key, outcome.succeeded);
            });
    if (!download.process) {
        Forget(download);
        return false;
    }
    if (source_.setup.running)
        source_.setup.running->files << download.dataFile << download.statusFile;
    // dl keeps its own limits; this one holds should it hang all the same.
    QTimer::singleShot(std::chrono::seconds(std::max(1, source_.setup.timeoutSeconds)),
                       download.process, [process = download.process] { process->kill(); });
    running_.insert(key, download);
    return true;
}

void TileFetcher::Finished(const TileKey& key, bool succeeded) {
    const Download download = running_.take(key);
    const QString target = maptiles::TilePath(source_.cacheFolder, key);
    const QImage image = succeeded ? ReadTileImage(download.dataFile) : QImage();
    if (!image.isNull() && MoveInto(download.dataFile, target))
        Keep(key, image);
    else
        failed_.insert(key);
    Forget(download);
    SchedulePump();
}

void TileFetcher::Keep(const TileKey& key, const QImage& image) {
    if (!wanted_.contains(key)) return;
    images_.insert(key, image);
    emit TileArrived();
}

// Its files, unless the tile has been moved into place, and their record for the exit.
void TileFetcher::Forget(const Download& download) {
    downloader::DeleteFileQuietly(download.dataFile);
    downloader::DeleteFileQuietly(download.statusFile);
    if (!source_.setup.running) return;
    source_.setup.running->files.removeOne(download.dataFile);
    source_.setup.running->files.removeOne(download.statusFile);
}

}  // namespace sb
