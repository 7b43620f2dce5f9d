/*
 * Edits the known-alert list as one joined string, where callers pass items already made by
 * ItemForId.
 */
#include "alerts/KnownAlerts.h"

#include <QStringList>

namespace sb::knownalerts {

QString ItemForId(const QString& id) {
    QString item = id;
    // "%" goes first; otherwise the "%A6" made below would turn into "%25A6".
    item.replace(u'%', QStringLiteral("%25"));
    item.replace(kSeparator, QStringLiteral("%A6"));
    return item;
}

bool Contains(const QString& oldAlerts, const QString& item) {
    // The added separators let the first and last items match, and keep "12" from matching inside
    // "123".
    return (kSeparator + oldAlerts + kSeparator).contains(kSeparator + item + kSeparator);
}

QSet<QString> Items(const QString& oldAlerts) {
    const QStringList items = oldAlerts.split(kSeparator);
    return QSet<QString>(items.begin(), items.end());
}

void Append(QString& oldAlerts, const QString& item) {
    if (!oldAlerts.isEmpty()) oldAlerts += kSeparator;
    oldAlerts += item;
}

void Shorten(QString& oldAlerts, const QSet<QString>& keep) {
    if (oldAlerts.size() <= kLengthBound) return;
    const QStringList items = oldAlerts.split(kSeparator);
    qsizetype length = oldAlerts.size();
    QStringList kept;
    kept.reserve(items.size());
    for (const QString& item : items) {
        // With 260 characters, dropping a 12-character item leaves 247, so all later items stay.
        if (length > kLengthBound && !keep.contains(item)) {
            length -= item.size() + 1;  // the item and one separator
            continue;
        }
        kept.append(item);
    }
    oldAlerts = kept.join(kSeparator);
}

}  // namespace sb::knownalerts
