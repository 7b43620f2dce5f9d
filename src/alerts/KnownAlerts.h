#pragma once
#include <QSet>
#include <QString>

// The known-alert list: alert ids joined by U+00A6, oldest first. An id is kept in the list
// as an item in which "%" and U+00A6 are percent-encoded, so no id can split into two items.
namespace sb::knownalerts {

inline constexpr QChar kSeparator = QChar(0x00A6);
inline constexpr qsizetype kLengthBound = 250;

QString ItemForId(const QString& id);
// A whole-item test, never a substring test.
bool Contains(const QString& oldAlerts, const QString& item);
// The items as a set, for many whole-item tests against one list.
QSet<QString> Items(const QString& oldAlerts);
void Append(QString& oldAlerts, const QString& item);
// Drops the oldest items that are not in `keep` until the list is at most kLengthBound
// characters long or holds only kept items; kept items stay whatever the length.
void Shorten(QString& oldAlerts, const QSet<QString>& keep);

}  // namespace sb::knownalerts
