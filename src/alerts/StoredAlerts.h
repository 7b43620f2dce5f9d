#pragma once
#include <QList>
#include <QString>
#include <array>

#include "program/Program.h"

// The alert list of the last retrieval pass, as the settings store keeps it: section
// "Alerts" with "Count" and, for n from 1 to Count, the entry's body, title, location code
// and id, then the extra elements the document gave it, each under its element name + n.
namespace sb {

inline constexpr int kMaxStoredAlerts = 32767;

// The elements a feed may give an alert beyond id, title and body, as the NWS source
// writes them; "ends" is ISO 8601 with an offset. The order is that of AlertExtra; later
// ones were added later, and a feed without them gives "".
enum class AlertExtra {
    Event,
    Severity,
    Urgency,
    Certainty,
    Headline,
    Area,
    Sent,
    Onset,
    Ends,
    Instruction,
    NwsId,
    NwsHeadline,  // what this product changes, in the forecaster's words
    // The threat as the NWS writes it: "RADAR INDICATED", "1.75" (inches), "70 MPH",
    // "CONSIDERABLE", "2026-07-15T19:52:00-00:00...storm...294DEG...29KT...41.26,-76.18".
    TornadoDetection,
    MaxHailSize,
    MaxWindGust,
    FlashFloodDetection,
    FlashFloodDamageThreat,
    EventMotion,
    VtecAction,  // what the product did to the event: "NEW", "CON", "EXA", ...
    Polygon,     // the warned area, "lat,lon lat,lon ...", as AlertPolygon bounds it
};
inline constexpr int kAlertExtraCount = 20;
inline constexpr std::array<const char*, kAlertExtraCount> kAlertExtraNames = {
    "event",
    "severity",
    "urgency",
    "certainty",
    "headline",
    "area",
    "sent",
    "onset",
    "ends",
    "instruction",
    "nws-id",
    "nws-headline",
    "tornado-detection",
    "max-hail-size",
    "max-wind-gust",
    "flash-flood-detection",
    "flash-flood-damage-threat",
    "event-motion",
    "vtec-action",
    "polygon"};

struct StoredAlert {
    QString body;
    QString title;
    QString code;  // the location code of the station it came for
    QString id;
    // Indexed by AlertExtra. An empty one is not stored: reading it gives the same "".
    std::array<QString, kAlertExtraCount> extras;

    const QString& Extra(AlertExtra which) const { return extras[size_t(which)]; }
};

// "Count" as a number: rounded half to even, 0 when empty or not a number, and kept within
// 0 to kMaxStoredAlerts.
int StoredAlertCount(SettingsState& settings);
// Entry n (from 1); empty fields where nothing is stored.
StoredAlert ReadStoredAlert(SettingsState& settings, int n);
// What a menu row of entry n needs (title, code, id and severity), without its text.
StoredAlert ReadStoredAlertHeading(SettingsState& settings, int n);
// One extra element of entry n, without reading the rest of it.
QString ReadStoredAlertExtra(SettingsState& settings, int n, AlertExtra which);

void WriteStoredAlert(SettingsState& settings, int n, const StoredAlert& alert);
void WriteStoredAlertCount(SettingsState& settings, int count);
// Removes the whole list, count included.
void ClearStoredAlerts(SettingsState& settings);
// The whole list replaced by `alerts`, numbered from 1, in one save.
void ReplaceStoredAlerts(SettingsState& settings, const QList<StoredAlert>& alerts);

}  // namespace sb
