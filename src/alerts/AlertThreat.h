#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "alerts/StoredAlerts.h"

// The threat a warning states (tornado, hail, wind, flash flood, motion) in words, and as
// values an update can be compared by.
namespace sb::alertthreat {

// How a tornado or flash flood is known: 0 unsaid, then POSSIBLE, RADAR INDICATED, OBSERVED.
int DetectionRank(const QString& value);
// The largest hail in inches, nullopt when unsaid, unreadable or none ("0.00").
std::optional<double> HailInches(const StoredAlert& alert);
// The strongest gust in miles per hour (knots converted), nullopt when unsaid or unreadable.
std::optional<int> GustMph(const StoredAlert& alert);

// One line per stated threat, in the user's language: "Tornado: observed", "Hail up to
// 1.75 in", "Wind gusts up to 70 mph", "Flash flooding: observed", "Flash flood damage
// threat: considerable", "Moving from 294° at 29 kt".
QStringList DescribeThreat(const StoredAlert& alert, const QLocale& locale);

}  // namespace sb::alertthreat
