#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <optional>

#include "alerts/StoredAlerts.h"

// What the alert window says about one stored alert, as plain text lines; the window only
// places them. Nothing here is markup: a "<" in a feed text stays a "<".
namespace sb::alertdetails {

inline const QString kUnknown = QStringLiteral(QT_TRANSLATE_NOOP("sb::alertdetails", "unknown"));

struct AlertDetails {
    QString windowTitle;  // the event (else the stored title) + " - Stormbell Alerts"
    QString event;        // the event, else the stored title
    QString severity;     // "Severity: Extreme"
    QString urgency;      // "Urgency: Immediate"
    QString certainty;    // "Certainty: Observed"
    QString place;        // "Place: Dallas, TX"
    QString area;         // "Area: ..."
    QString onset;        // "Onset: " + the local time
    QString ends;         // "Ends: " + the local time
    QString headline;     // the forecaster's, else the source's; these three as the feed
                          // gave them, possibly empty
    QString description;
    QString instruction;
    QStringList threat;  // "Tornado: observed", "Hail up to 1.75 in", ...
};

// An ISO 8601 time with an offset in `zone`, in the locale's long format; "unknown" for a
// missing or unreadable time, or one without an offset, since that names no moment.
QString LocalAlertTime(const QString& text, const QTimeZone& zone, const QLocale& locale);

// The value as the source's own word ("Extreme", "Immediate", "Likely"), whatever its case;
// "unknown" for an empty value, the source's "Unknown" and anything it does not define.
QString SeverityWord(const QString& value);
QString UrgencyWord(const QString& value);
QString CertaintyWord(const QString& value);

// `place` is the station's name as the menu shows it; empty when no station has the code.
AlertDetails DescribeAlert(const StoredAlert& alert, const QString& place, const QTimeZone& zone,
                           const QLocale& locale);

// True when the source described the alert (any extra element). The original feed's
// alerts have none, and their body is the feed's HTML: they keep opening the web page.
bool HasAlertText(const StoredAlert& alert);

// The stored alert with this id; nullopt for an empty id or one no longer stored. One warning
// is stored once for each saved station inside its area: `code` chooses that station's copy,
// else the first is taken.
std::optional<StoredAlert> FindStoredAlert(SettingsState& settings, const QString& id,
                                           const QString& code = {});

}  // namespace sb::alertdetails
