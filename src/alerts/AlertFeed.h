#pragma once
#include <QString>

#include "alerts/StoredAlerts.h"
#include "program/Program.h"

namespace sb {

// Fetches and stores the alerts of one location code: -1 when the download failed,
// otherwise the number of alerts not announced before.
qint16 FetchStationAlerts(Program& program, const QString& code);
// Stores the alerts of one downloaded document after the "Count" already stored.
qint16 ParseAlertFile(Program& program, const QString& path, const QString& code);

}  // namespace sb
