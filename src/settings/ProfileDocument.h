#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace sb {

// How names and values are put on the page.
//  Ini:       the profile format (keys upper-cased on write, blanks and one pair of
//             quotes stripped on read, values read whole); values that hold a line break
//             are kept on one line by an escaped form behind a marker.
//  UserStore: the per-user store; names and values are kept exactly, any text.
enum class ProfileDialect { Ini, UserStore };

// An ordered set of sections and keys whose names match without regard to case and keep
// the case first written. Lookups are hashed, so a file of many keys loads, reads and
// writes in linear time.
class ProfileDocument {
public:
    explicit ProfileDocument(ProfileDialect dialect) : dialect_(dialect) {}

    // Stored text of a key, before the read rules of the dialect.
    std::optional<QString> RawValue(const QString& section, const QString& key) const;
    void SetRawValue(const QString& section, const QString& key, const QString& raw);
    bool RemoveSection(const QString& section);
    bool IsEmpty() const { return sections_.isEmpty(); }

    void Parse(const QByteArray& bytes);
    QByteArray Serialize() const;

private:
    struct Line {
        QString key;    // empty for a line that is not a key (kept as it stands)
        QString value;  // the stored text, or the whole line when key is empty
    };
    struct Section {
        QString name;
        bool hasHeader = true;  // false for lines before the first section
        QList<Line> lines;
        QHash<QString, qsizetype> keyIndex;  // folded key -> index in lines
    };

    Section* FindSection(const QString& name);
    const Section* FindSection(const QString& name) const;
    Section& SectionFor(const QString& name);
    void AddParsedLine(Section*& current, const QString& line);
    void RebuildSectionIndex();

    ProfileDialect dialect_;
    QList<Section> sections_;
    QHash<QString, qsizetype> sectionIndex_;  // folded name -> index in sections_
};

// Text codec helpers, shared with the fuzz targets.
namespace profiletext {
QString DecodeFileBytes(const QByteArray& bytes);  // UTF-8, or Latin-1 when not valid UTF-8
QString EscapeText(const QString& text, const QString& alsoEscape);
QString UnescapeText(const QString& text);
QString EncodeIniValue(const QString& value);
QString ApplyIniReadRules(const QString& raw);
}  // namespace profiletext

}  // namespace sb
