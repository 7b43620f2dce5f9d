#pragma once
#include <QDateTime>
#include <QList>
#include <optional>

#include "alerts/StoredAlerts.h"

// When stored alerts end. An alert whose "ends" has passed leaves the list; one without a
// readable end time stays until a pass replaces it. Nothing here waits: the tray does.
namespace sb::alertexpiry {

// The longest single wait the tray arms; a later end is waited for in steps.
inline constexpr int kMaxWaitMs = 60 * 60 * 1000;

// ISO 8601 with an offset ("Z" or ±hh:mm); nullopt for anything else, a bare local time
// included, since it names no moment.
std::optional<QDateTime> ParseEndTime(const QString& text);

struct EndsDecision {
    QList<qsizetype> ended;            // indexes of the ends at or before now, in order
    std::optional<QDateTime> nextEnd;  // the earliest of the others
};
// One pass over the list: no end is compared with another more than once.
EndsDecision DecideEnds(const QList<std::optional<QDateTime>>& ends, const QDateTime& now);

// How long to wait before looking again: until nextEnd, 0 when it is due, at most maxWaitMs;
// nullopt when nothing ends.
std::optional<int> WaitBeforeCheck(const QDateTime& now, const std::optional<QDateTime>& nextEnd,
                                   int maxWaitMs = kMaxWaitMs);

struct Sweep {
    int removed = 0;
    int remaining = 0;
    std::optional<QDateTime> nextEnd;  // of the alerts that remain
};
// Removes the stored alerts that ended by now; the list is rewritten, in one save, only when
// one did.
Sweep RemoveEndedAlerts(SettingsState& settings, const QDateTime& now);

}  // namespace sb::alertexpiry
