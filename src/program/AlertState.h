#pragma once
#include <QHash>
#include <QSet>
#include <QString>

namespace sb {

// Alert bookkeeping that lives for the whole run.
struct AlertState {
    QString OldAlerts;     // ids announced so far, joined by U+00A6, oldest first
    QString AlertMenuMap;  // id(code),id(code),... of the alert entries in the menu
    QHash<int, QString> alertIdsOfEntries;  // menu id -> the stored alert's id, beside the map
    qint16 AlertEntryCount = 0;
    bool passRunning = false;  // a retrieval pass is in progress
    // Requests that arrive while a pass runs become one pass right after it.
    bool passPending = false;
    bool pendingShowErrors = false;
    QSet<QString> passReportedIds;  // known-list items the running pass has stored
};

}  // namespace sb
