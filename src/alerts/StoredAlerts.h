#pragma once
#include <QString>

#include "program/Program.h"

// The alert list of the last retrieval pass, as the settings store keeps it: section
// "Alerts" with "Count" and, for n from 1 to Count, the entry's body, title, location code
// and id.
namespace sb {

inline constexpr int kMaxStoredAlerts = 32767;

struct StoredAlert {
    QString body;
    QString title;
    QString code;  // the location code of the station it came for
    QString id;
};

// "Count" as a number: rounded half to even, 0 when empty or not a number, and kept within
// 0 to kMaxStoredAlerts.
int StoredAlertCount(SettingsState& settings);
// Entry n (from 1); empty fields where nothing is stored.
StoredAlert ReadStoredAlert(SettingsState& settings, int n);

void WriteStoredAlert(SettingsState& settings, int n, const StoredAlert& alert);
void WriteStoredAlertCount(SettingsState& settings, int count);
// Removes the whole list, count included.
void ClearStoredAlerts(SettingsState& settings);

}  // namespace sb
