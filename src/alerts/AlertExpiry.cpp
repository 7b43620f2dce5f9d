/*
 * Splits the stored alerts into ended and still running ones and drops the ended.
 * RemoveEndedAlerts parses each stored end time, lets DecideEnds compare them with now, and
 * rewrites the list if something ended. The nextEnd it returns is the input WaitBeforeCheck needs
 * for the next delay. Positions in the decision count from 0, while stored entries count from 1.
 */
#include "alerts/AlertExpiry.h"

#include <algorithm>

namespace sb::alertexpiry {
namespace {

// An unreadable end is kept as nullopt instead of being skipped, so that index i still means
// stored entry i + 1.
QList<std::optional<QDateTime>> StoredEnds(SettingsState& settings, int count) {
    QList<std::optional<QDateTime>> ends;
    ends.reserve(count);
    for (int n = 1; n <= count; ++n)
        ends.append(ParseEndTime(ReadStoredAlertExtra(settings, n, AlertExtra::Ends)));
    return ends;
}

// Every entry but the ended ones, in their order; `ended` is ascending.
QList<StoredAlert> AlertsKept(SettingsState& settings, int count, const QList<qsizetype>& ended) {
    QList<StoredAlert> kept;
    kept.reserve(count - ended.size());
    qsizetype next = 0;
    for (int i = 0; i < count; ++i) {
        // Because `ended` is ascending, one cursor is enough: with 4 entries and ended {1, 3},
        // entries 1 and 3 are kept.
        if (next < ended.size() && ended[next] == i) {
            ++next;
            continue;
        }
        kept.append(ReadStoredAlert(settings, i + 1));
    }
    return kept;
}

}  // namespace

std::optional<QDateTime> ParseEndTime(const QString& text) {
    const QDateTime end = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    // Qt marks a time parsed without an offset as LocalTime.
    if (!end.isValid() || end.timeSpec() == Qt::LocalTime) return std::nullopt;
    return end;
}

EndsDecision DecideEnds(const QList<std::optional<QDateTime>>& ends, const QDateTime& now) {
    EndsDecision decision;
    for (qsizetype i = 0; i < ends.size(); ++i) {
        if (!ends[i]) continue;
        // An end equal to now counts as ended, so a check that wakes exactly on time removes the
        // alert instead of getting a wait of 0 again.
        if (*ends[i] <= now)
            decision.ended.append(i);
        else if (!decision.nextEnd || *ends[i] < *decision.nextEnd)
            decision.nextEnd = ends[i];
    }
    return decision;
}

std::optional<int> WaitBeforeCheck(const QDateTime& now, const std::optional<QDateTime>& nextEnd,
                                   int maxWaitMs) {
    if (!nextEnd) return std::nullopt;
    const qint64 wait = now.msecsTo(*nextEnd);
    // Clamped in 64 bits before narrowing, as an end some weeks away would not fit an int. With
    // the default limit, 90 minutes becomes 3,600,000 ms. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires.
    return int(std::clamp<qint64>(wait, 0, std::max(maxWaitMs, 0)));
}

Sweep RemoveEndedAlerts(SettingsState& settings, const QDateTime& now) {
    const int count = StoredAlertCount(settings);
    const EndsDecision decision = DecideEnds(StoredEnds(settings, count), now);
    Sweep sweep{int(decision.ended.size()), count - int(decision.ended.size()), decision.nextEnd};
    if (sweep.removed > 0)
        ReplaceStoredAlerts(settings, AlertsKept(settings, count, decision.ended));
    return sweep;
}

}  // namespace sb::alertexpiry
