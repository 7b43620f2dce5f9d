/*
 * Finds alerts whose update made them more threatening and words what changed. The stored list has
 * to be read with ReadEarlierAlerts before a pass overwrites it; RaisedThreats then sets each
 * answered alert against its earlier copy, and UpdateNotice turns the result into one notice.
 * Copies are matched by station code and id together, so two stations listing the same alert are
 * compared separately.
 */
#include "alerts/ThreatUpdates.h"

#include <QCoreApplication>
#include <QSet>

#include "alerts/AlertNotice.h"
#include "alerts/AlertThreat.h"

namespace sb::threatupdates {
namespace {

constexpr const char* kContext = "sb::threatupdates";

QString EarlierKey(const StoredAlert& alert) { return alert.code + u'\n' + alert.id; }

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// "Tornado: observed" as the warning now says it, the line it changed.
QString NowSaid(const StoredAlert& alert, AlertExtra which) {
    // With just one extra filled in, the description can only concern that element; value(0) gives
    // an empty string if no line results.
    StoredAlert only;
    only.extras[size_t(which)] = alert.Extra(which);
    return alertthreat::DescribeThreat(only, QLocale()).value(0);
}

template <typename Value>
bool Rose(const std::optional<Value>& before, const std::optional<Value>& now) {
    // A value that appears for the first time counts as a rise, one that disappears does not: none
    // to 1.75 is a rise, 1.75 to none is not.
    return now && (!before || *now > *before);
}

bool AddsThisArea(const StoredAlert* before, const StoredAlert& now) {
    const QString& action = now.Extra(AlertExtra::VtecAction);
    // EXA and EXB are the VTEC actions that extend an event's area. They count only if the station
    // did not list the alert before.
    return before == nullptr && (action == QLatin1String("EXA") || action == QLatin1String("EXB"));
}

}  // namespace

EarlierAlerts ReadEarlierAlerts(SettingsState& settings) {
    EarlierAlerts earlier;
    const int count = StoredAlertCount(settings);
    for (int n = 1; n <= count; ++n) {
        StoredAlert alert = ReadStoredAlert(settings, n);
        if (!alert.id.isEmpty()) earlier.insert(EarlierKey(alert), std::move(alert));
    }
    return earlier;
}

QStringList RaisingChanges(const StoredAlert* before, const StoredAlert& now) {
    QStringList changes;
    if (AddsThisArea(before, now))
        changes << Tr(QT_TRANSLATE_NOOP("sb::threatupdates", "Now includes this area"));
    // Everything below dereferences the earlier copy, so without one the area line is the only
    // possible change.
    if (before == nullptr) return changes;
    using namespace alertthreat;
    if (DetectionRank(now.Extra(AlertExtra::TornadoDetection)) >
        DetectionRank(before->Extra(AlertExtra::TornadoDetection)))
        changes << NowSaid(now, AlertExtra::TornadoDetection);
    if (Rose(HailInches(*before), HailInches(now)))
        changes << NowSaid(now, AlertExtra::MaxHailSize);
    if (Rose(GustMph(*before), GustMph(now))) changes << NowSaid(now, AlertExtra::MaxWindGust);
    if (alertnotice::SeverityRank(now) > alertnotice::SeverityRank(*before))
        changes << Tr(QT_TRANSLATE_NOOP("sb::threatupdates", "Severity raised to %1"))
                       .arg(now.Extra(AlertExtra::Severity));
    if (alertnotice::UrgencyRank(now) > alertnotice::UrgencyRank(*before))
        changes << Tr(QT_TRANSLATE_NOOP("sb::threatupdates", "Urgency raised to %1"))
                       .arg(now.Extra(AlertExtra::Urgency));
    return changes;
}

QList<RaisedThreat> RaisedThreats(const EarlierAlerts& earlier, const QList<StoredAlert>& answered,
                                  const QList<StoredAlert>& fresh) {
    QSet<QString> announced;
    // Matched by id alone, so an alert announced as new for one station is not also an update for
    // another.
    for (const StoredAlert& alert : fresh) announced.insert(alert.id);
    QList<RaisedThreat> raised;
    for (const StoredAlert& alert : answered) {
        if (alert.id.isEmpty() || announced.contains(alert.id)) continue;
        const auto it = earlier.constFind(EarlierKey(alert));
        // A null copy means this station is new to the alert: with action EXA it is raised, with
        // CON it is dropped.
        const QStringList changes =
            RaisingChanges(it == earlier.constEnd() ? nullptr : &*it, alert);
        if (!changes.isEmpty()) raised.append({alert, changes});
    }
    return raised;
}

QList<StoredAlert> AlertsOf(const QList<RaisedThreat>& raised) {
    QList<StoredAlert> alerts;
    for (const RaisedThreat& one : raised) alerts.append(one.alert);
    return alerts;
}

alertnotice::Notice UpdateNotice(const QList<RaisedThreat>& raised,
                                 const alertnotice::PlaceOfCode& placeOf) {
    // AlertsOf keeps the order, so the index found in its list is valid in raised too.
    const RaisedThreat& shown = raised[alertnotice::MostSevere(AlertsOf(raised))];
    return alertnotice::DecideUpdateNotice(shown.alert, shown.changes, placeOf);
}

}  // namespace sb::threatupdates
