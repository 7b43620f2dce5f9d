#pragma once
#include <QDateTime>
#include <QString>

#include "settings/ProfileDocument.h"

namespace sb {

// One settings file on disk. Every save is atomic (temporary file, flush, rename), so a
// crash leaves the old or the new file. Between an outer BeginBatch and EndBatch the
// writes of one operation are kept in memory and saved once at its end. The file is
// loaded again whenever it changed on disk since we last saw it; between an outer
// BeginSnapshot and EndSnapshot reads look at it only once, so that a run of reads costs
// one look at the disk, not one each, and sees one version of the file.
class ProfileFile {
public:
    ProfileFile(QString path, ProfileDialect dialect);

    const QString& Path() const { return path_; }
    // Value after the dialect's read rules; "" when missing or unreadable.
    QString Read(const QString& section, const QString& key);
    // False when the value could not be saved (it is then not kept either).
    bool Write(const QString& section, const QString& key, const QString& value);
    bool RemoveSection(const QString& section);

    void BeginBatch();
    bool EndBatch();
    void BeginSnapshot();
    void EndSnapshot();

    // Larger files are read up to this size and not rewritten from a partial read.
    static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

private:
    struct Stamp {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };
    Stamp CurrentStamp() const;
    void LoadIfChanged();
    bool SaveOrDefer();
    bool Save();

    QString path_;
    ProfileDialect dialect_;
    ProfileDocument document_;
    Stamp loaded_;
    bool everLoaded_ = false;
    bool truncatedRead_ = false;
    int batchDepth_ = 0;
    bool dirty_ = false;
    int snapshotDepth_ = 0;
    bool checkedInSnapshot_ = false;
};

}  // namespace sb
