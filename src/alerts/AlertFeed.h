#pragma once
#include <QList>
#include <QString>
#include <optional>

#include "alerts/StoredAlerts.h"
#include "program/Program.h"

namespace sb {

// What the download of one location code gave, with nothing stored yet.
struct StationFetch {
    bool downloaded = false;                   // false: the download failed
    int status = -1;                           // dl's status; -1 when it wrote none
    std::optional<QList<StoredAlert>> alerts;  // those the filter keeps; nullopt: unreadable
};
StationFetch FetchStationAlerts(Program& program, const QString& code);
// Stores `alerts` after the "Count" already stored and adds their ids to the known list:
// the number not announced before, those alerts appended to `fresh` when it is given.
qint16 StoreFetchedAlerts(SettingsState& settings, AlertState& state,
                          const QList<StoredAlert>& alerts, QList<StoredAlert>* fresh = nullptr);
// Stores the alerts of one downloaded document after the "Count" already stored.
qint16 ParseAlertFile(SettingsState& settings, AlertState& state, const QString& path,
                      const QString& code);

}  // namespace sb
