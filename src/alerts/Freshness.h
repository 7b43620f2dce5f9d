#pragma once
#include <QDateTime>
#include <QString>

#include "settings/AddressSettings.h"

// Whether the listed alerts are current, and how to say that they are not.
namespace sb::freshness {

// The service the alerts come from, as the user knows it.
QString SourceName(const AddressSettings& addresses);
// Why a pass brought nothing: the source did not answer, or the network is down.
QString NoAnswerReason(const AddressSettings& addresses);
QString OfflineReason();
// "Alerts not updated since 14:05 (reason)", the date in front when it is not today's.
QString NotUpdatedLine(const QDateTime& lastGoodPass, const QDateTime& now, const QString& reason);

// With automatic retrieval off the alerts still age: after this many minutes.
inline constexpr int kStaleMinutesWithoutRetrieval = 30;
// The listed alerts are stale once the last good pass is older than two intervals.
// A clock set back makes nothing stale; minuteMs is the length of a minute (tests shorten
// it).
bool IsStale(const QDateTime& lastGoodPass, const QDateTime& now, int intervalMinutes,
             qint64 minuteMs = 60000);

}  // namespace sb::freshness
