/*
 * Keeps one settings document in memory in step with a file on disk. Unless changes are pending or
 * a snapshot has already looked, an access compares the file's stamp (existence, size,
 * modification time) with the one last loaded and parses again when it differs. Changes go into
 * the document, mark it dirty and are saved by SaveOrDefer, at once or when the outermost batch
 * ends. Begin and End calls must be paired, since batches and snapshots are counted by depth.
 */
#include "settings/ProfileFile.h"

#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "platform/PrivateFolder.h"
#include "platform/ReadAtMost.h"

namespace sb {

ProfileFile::ProfileFile(QString path, ProfileDialect dialect)
    : path_(std::move(path)), dialect_(dialect), document_(dialect) {}

ProfileFile::Stamp ProfileFile::CurrentStamp() const {
    const QFileInfo info(path_);
    if (!info.exists()) return {};
    return {true, info.size(), info.lastModified()};
}

void ProfileFile::LoadIfChanged() {
    if (dirty_) return;  // our own pending writes are newer than the disk
    // Set before the stamps are compared, so a look that finds the file unchanged also counts as
    // the snapshot's one look.
    checkedInSnapshot_ = snapshotDepth_ > 0;
    const Stamp now = CurrentStamp();
    if (everLoaded_ && now == loaded_) return;
    document_ = ProfileDocument(dialect_);
    truncatedRead_ = false;
    QFile file(path_);
    if (now.exists && file.open(QIODevice::ReadOnly)) {
        document_.Parse(platform::ReadAtMost(file, kMaxFileBytes));
        truncatedRead_ = !file.atEnd();
    }
    // This stamp was taken before the read, so a change made to the file meanwhile can still show
    // as a difference at the next look.
    loaded_ = now;
    everLoaded_ = true;
}

QString ProfileFile::Read(const QString& section, const QString& key) {
    // A write still looks at the disk in a snapshot: it must not undo another's edit.
    if (!everLoaded_ || !checkedInSnapshot_) LoadIfChanged();
    const std::optional<QString> raw = document_.RawValue(section, key);
    if (!raw) return {};
    return dialect_ == ProfileDialect::Ini ? profiletext::ApplyIniReadRules(*raw)
                                           : profiletext::UnescapeText(*raw);
}

bool ProfileFile::Write(const QString& section, const QString& key, const QString& value) {
    LoadIfChanged();
    const QString raw = dialect_ == ProfileDialect::Ini ? profiletext::EncodeIniValue(value)
                                                        : profiletext::EscapeText(value, {});
    document_.SetRawValue(section, key, raw);
    dirty_ = true;
    return SaveOrDefer();
}

bool ProfileFile::RemoveSection(const QString& section) {
    LoadIfChanged();
    if (!document_.RemoveSection(section)) return true;
    dirty_ = true;
    return SaveOrDefer();
}

void ProfileFile::BeginBatch() { ++batchDepth_; }

bool ProfileFile::EndBatch() {
    if (batchDepth_ > 0) --batchDepth_;
    // With nested batches, depth 2 becomes 1 here and the save is deferred; the call that reaches
    // 0 saves what is dirty.
    return SaveOrDefer();
}

void ProfileFile::BeginSnapshot() { ++snapshotDepth_; }

void ProfileFile::EndSnapshot() {
    if (snapshotDepth_ > 0 && --snapshotDepth_ == 0) checkedInSnapshot_ = false;
}

bool ProfileFile::SaveOrDefer() {
    if (batchDepth_ > 0 || !dirty_) return true;
    const bool saved = Save();
    dirty_ = false;
    if (!saved) everLoaded_ = false;  // forget what could not be kept; read the disk again
    return saved;
}

bool ProfileFile::Save() {
    if (truncatedRead_) return false;  // never replace a file we could not read whole
    platform::MakePrivatePath(QFileInfo(path_).absolutePath());
    if (!platform::WriteFileAtomically(path_, document_.Serialize())) return false;
    // Our own save gets the new stamp, or the next look would take it for an outside change and
    // parse the file again.
    loaded_ = CurrentStamp();
    return true;
}

}  // namespace sb
