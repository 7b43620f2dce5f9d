/*
 * Keeps a settings file in memory as ordered sections of lines, with hash indexes from case-folded
 * names to list positions. Parse fills the lists and indexes from bytes, and Serialize writes the
 * lists back in order. Values stay in their stored form inside the document; the profiletext
 * functions convert them, and the caller applies the pair that suits the dialect. Any change to
 * the order of a list must be matched in its index.
 */
#include "settings/ProfileDocument.h"

#include <QStringDecoder>

namespace sb {
namespace {

// An escaped INI value starts with this marker; an ordinary value that happens to start
// with it is escaped too, so reading is never ambiguous.
const QString kEscapeMarker = QStringLiteral("{sb-escaped}");

// Both indexes use this form for insertion and lookup, so "Misc" and "MISC" are one name while the
// lists keep the spelling first seen.
QString Fold(const QString& name) { return name.toCaseFolded(); }

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

}  // namespace

namespace profiletext {

QString DecodeFileBytes(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    // Latin-1 gives every byte a character, so this fallback cannot fail. Serialize writes UTF-8,
    // so the next save converts the file.
    return QString::fromLatin1(bytes);
}

// Backslashes are doubled so that ordinary text never looks like an escape: C:\new is stored as
// C:\\new and does not come back with a line break. Characters in alsoEscape become four hex
// digits, so "=" turns into \x003d.
QString EscapeText(const QString& text, const QString& alsoEscape) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\')
            out += u"\\\\";
        else if (c == u'\n')
            out += u"\\n";
        else if (c == u'\r')
            out += u"\\r";
        else if (c == QChar(0))
            out += u"\\0";
        else if (alsoEscape.contains(c))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out;
}

QString UnescapeText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        if (next == u'n') {
            out += u'\n';
        } else if (next == u'r') {
            out += u'\r';
        } else if (next == u'0') {
            out += QChar(0);
        } else if (next == u'x' && i + 4 < text.size()) {
            bool ok = false;
            // The condition above guarantees four characters after the x. For \x003d they are
            // 003d, which gives "=", and the index then skips them.
            const ushort code = text.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 4;
            } else {
                out += next;
            }
        } else {
            // Any other escaped character stands for itself, which is also how a doubled backslash
            // becomes a single one.
            out += next;
        }
    }
    return out;
}

QString EncodeIniValue(const QString& value) {
    const bool needsEscape = value.contains(u'\n') || value.contains(u'\r') ||
                             value.contains(QChar(0)) || value.startsWith(kEscapeMarker);
    return needsEscape ? kEscapeMarker + EscapeText(value, {}) : value;
}

// Blanks are trimmed before the quotes come off, so blanks inside quotes survive: a stored value
// of "  x" in double quotes reads as x with its two leading blanks.
QString ApplyIniReadRules(const QString& raw) {
    QString value = TrimBlanks(raw);
    if (value.startsWith(kEscapeMarker))
        value = TrimBlanks(UnescapeText(value.mid(kEscapeMarker.size())));
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace profiletext

ProfileDocument::Section* ProfileDocument::FindSection(const QString& name) {
    const auto it = sectionIndex_.constFind(Fold(name));
    return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
}

const ProfileDocument::Section* ProfileDocument::FindSection(const QString& name) const {
    const auto it = sectionIndex_.constFind(Fold(name));
    return it == sectionIndex_.cend() ? nullptr : &sections_[*it];
}

// The reference points into sections_ and holds only until that list is next changed.
ProfileDocument::Section& ProfileDocument::SectionFor(const QString& name) {
    if (Section* existing = FindSection(name)) return *existing;
    sections_.append(Section{name, true, {}, {}});
    sectionIndex_.insert(Fold(name), sections_.size() - 1);
    return sections_.back();
}

std::optional<QString> ProfileDocument::RawValue(const QString& section, const QString& key) const {
    const Section* s = FindSection(section);
    if (!s) return std::nullopt;
    const auto it = s->keyIndex.constFind(Fold(key));
    if (it == s->keyIndex.cend()) return std::nullopt;
    return s->lines[*it].value;
}

void ProfileDocument::SetRawValue(const QString& section, const QString& key, const QString& raw) {
    Section& s = SectionFor(section);
    const QString folded = Fold(key);
    const auto it = s.keyIndex.constFind(folded);
    if (it != s.keyIndex.cend()) {
        // Replacing in place keeps the key's position and its original spelling in the file.
        s.lines[*it].value = raw;
        return;
    }
    s.lines.append(Line{key, raw});
    s.keyIndex.insert(folded, s.lines.size() - 1);
}

bool ProfileDocument::RemoveSection(const QString& section) {
    const auto it = sectionIndex_.constFind(Fold(section));
    if (it == sectionIndex_.cend()) return false;
    sections_.removeAt(*it);
    // Removal moves the later sections down by one, so their stored positions would be wrong
    // without a rebuild.
    RebuildSectionIndex();
    return true;
}

void ProfileDocument::RebuildSectionIndex() {
    sectionIndex_.clear();
    for (qsizetype i = 0; i < sections_.size(); ++i)
        if (sections_[i].hasHeader) sectionIndex_.insert(Fold(sections_[i].name), i);
}

void ProfileDocument::AddParsedLine(Section*& current, const QString& line) {
    const QString trimmed = TrimBlanks(line);
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        // A header without a closing bracket is accepted: "[Misc" and "[Misc]" both give Misc.
        QString name = close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
        if (dialect_ == ProfileDialect::UserStore) name = profiletext::UnescapeText(name);
        // A repeated header leads back to the first section of that name, so the two are merged
        // and saved as one.
        current = &SectionFor(name);
        return;
    }
    if (!current) {
        sections_.append(Section{QString(), false, {}, {}});
        current = &sections_.back();
    }
    // In the user store an "=" inside a key is escaped, so the first one on the line is always the
    // separator.
    const qsizetype equals = line.indexOf(u'=');
    QString key = equals < 0 ? QString() : TrimBlanks(line.left(equals));
    if (dialect_ == ProfileDialect::UserStore) key = profiletext::UnescapeText(key);
    // Lines without a key, and all lines ahead of the first header, are kept whole so that a save
    // preserves them. Lines of blanks alone are dropped.
    if (key.isEmpty() || !current->hasHeader) {
        if (!trimmed.isEmpty()) current->lines.append(Line{QString(), line});
        return;
    }
    // Blanks after the "=" stay in the value, because the user store must return them exactly; the
    // INI rules trim them on reading.
    const QString value = line.mid(equals + 1);
    const QString folded = Fold(key);
    if (current->keyIndex.contains(folded)) return;  // the first of two equal keys wins
    current->lines.append(Line{key, value});
    current->keyIndex.insert(folded, current->lines.size() - 1);
}

void ProfileDocument::Parse(const QByteArray& bytes) {
    sections_.clear();
    sectionIndex_.clear();
    const QString text = profiletext::DecodeFileBytes(bytes);
    Section* current = nullptr;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        QString line = text.mid(start, end - start);
        // Serialize ends lines with CR LF, and this lets files with plain LF load the same way.
        if (line.endsWith(u'\r')) line.chop(1);
        // AddParsedLine only ever points current at the section it just found or made,
        // so a pointer left stale by the list growing is never used again.
        if (!line.isEmpty()) AddParsedLine(current, line);
        start = end + 1;
    }
}

QByteArray ProfileDocument::Serialize() const {
    QString out;
    const bool store = dialect_ == ProfileDialect::UserStore;
    for (const Section& s : sections_) {
        if (s.hasHeader) {
            out += u'[';
            out += store ? profiletext::EscapeText(s.name, QStringLiteral("]")) : s.name;
            out += u"]\r\n";
        }
        for (const Line& line : s.lines) {
            if (line.key.isEmpty()) {
                out += line.value;
            } else {
                // Besides "=", brackets are escaped so that a key starting with "[" is not parsed
                // as a header.
                out += store ? profiletext::EscapeText(line.key, QStringLiteral("=[]")) : line.key;
                out += u'=';
                // The value goes out untouched, so it must already have been encoded to fit on one
                // line.
                out += line.value;
            }
            out += u"\r\n";
        }
    }
    return out.toUtf8();
}

}  // namespace sb
