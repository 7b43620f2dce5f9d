#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "alerts/AlertNotice.h"
#include "alerts/StoredAlerts.h"
#include "program/Program.h"

// An update of an alert already announced is announced again when it raises the threat:
// the tornado observed where radar indicated it, a higher severity or urgency, larger hail
// or gusts, or an extension that brings the event to the station's area.
namespace sb::threatupdates {

// The stored alerts before a pass replaces them, by station code and alert id.
using EarlierAlerts = QHash<QString, StoredAlert>;
EarlierAlerts ReadEarlierAlerts(SettingsState& settings);

struct RaisedThreat {
    StoredAlert alert;    // as the update left it
    QStringList changes;  // what rose, in the user's language
};

// The changes that raise the threat of `now` over `before`; none for a plain continuation.
// `before` is nullptr when the station did not list the alert.
QStringList RaisingChanges(const StoredAlert* before, const StoredAlert& now);

// The alerts of `answered` (the stations that answered) known before this pass whose update
// raised the threat; `fresh` are those announced as new, never also as updated.
QList<RaisedThreat> RaisedThreats(const EarlierAlerts& earlier, const QList<StoredAlert>& answered,
                                  const QList<StoredAlert>& fresh);

QList<StoredAlert> AlertsOf(const QList<RaisedThreat>& raised);
// The balloon for the most severe of them; `raised` is not empty.
alertnotice::Notice UpdateNotice(const QList<RaisedThreat>& raised,
                                 const alertnotice::PlaceOfCode& placeOf);

}  // namespace sb::threatupdates
