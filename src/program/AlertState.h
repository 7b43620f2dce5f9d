#pragma once
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

namespace sb {

// What an alert entry of the tray menu stands for.
struct AlertMenuTarget {
    QString alertId;  // the stored alert's id
    QString code;     // the location code it came for
    bool operator==(const AlertMenuTarget&) const = default;
};

// Alert bookkeeping that lives for the whole run.
struct AlertState {
    QString announcedIds;  // ids announced so far, joined by U+00A6, oldest first
    QHash<int, AlertMenuTarget> alertMenuEntries;  // menu id -> what that alert entry opens
    qint16 alertEntryCount = 0;
    bool passRunning = false;  // a retrieval pass is in progress
    // Requests that arrive while a pass runs become one pass right after it.
    bool passPending = false;
    bool pendingShowErrors = false;
    QSet<QString> passReportedIds;  // known-list items the running pass has stored
    // Location codes the source refuses for good (a ZIP code it does not know, an old city
    // code), from the last pass that asked for them.
    QSet<QString> refusedCodes;
    // Where this run moved an alert history file it could not read; empty when none.
    QString historySetAside;
};

// Whether the listed alerts are current: the last pass that brought every station up to
// date, and why the passes since have not.
struct FreshnessState {
    QDateTime lastGoodPass;  // invalid: none yet
    QDateTime watchedSince;  // the start of the run: the age of alerts never retrieved
    QString failure;         // empty: the last pass succeeded
    bool staleMarked = false;
};

// The sound that repeats for a grave alert until the user has looked.
struct AlarmState {
    QString soundPath;  // empty: no repeat runs
    QDateTime until;    // the repeat ends then even if nobody looked
};

}  // namespace sb
