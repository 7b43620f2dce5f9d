#pragma once
#include <QSet>
#include <QString>
#include <QStringList>

#include "settings/SettingsState.h"

namespace sb {

// The user's word filter, read once per alert document.
struct AlertFilter {
    bool showMode = false;  // true: keep only bodies holding every word; false: drop any match
    QStringList words;      // lower-cased
};

// Only a word holding a letter or digit filters: an empty or blank one occurs in nearly
// every body, so in Ignore mode it would drop every alert.
bool IsUsableFilterWord(const QString& word);

AlertFilter LoadAlertFilter(SettingsState& settings);
bool AlertFilterKeeps(const AlertFilter& filter, const QString& body);

// The CAP severities, mildest first, as stored in "MinimumSeverity".
inline const QStringList kSeverityWords{QStringLiteral("Minor"), QStringLiteral("Moderate"),
                                        QStringLiteral("Severe"), QStringLiteral("Extreme")};
// 1 (Minor) to 4 (Extreme); 0 for "Unknown", an empty or any other word.
int SeverityRank(const QString& severity);

// Joins the names of "HiddenEvents", as the word list is joined.
inline const QString kEventSeparator = QStringLiteral("|||||");

// The user's severity and event filter, read once per alert document.
struct AlertKindFilter {
    int minimumRank = 1;       // the rank of the mildest severity shown
    QSet<QString> hiddenKeys;  // EventKey of each hidden event
};

// The form an event name is compared in: trimmed, blank runs as one, case folded.
QString EventKey(const QString& event);
// A stored severity that is absent or not a CAP word shows everything; blank or empty
// hidden names hide nothing.
AlertKindFilter LoadAlertKindFilter(SettingsState& settings);
// An alert that does not say its severity or its event is kept by that half of the filter:
// nothing says it is mild or of a hidden kind.
bool AlertKindFilterKeeps(const AlertKindFilter& filter, const QString& severity,
                          const QString& event);

// The names "Never show these events" offers, each once (by EventKey) in this order: those
// seen in the alerts, those hidden already, then the shipped list. Empty names and names
// holding the separator, which could not be stored as one name, are left out.
QStringList EventChoices(const QStringList& seen, const QStringList& hidden,
                         const QStringList& shipped);
// The stored "HiddenEvents" as names, in stored order.
QStringList ReadHiddenEvents(SettingsState& settings);

}  // namespace sb
