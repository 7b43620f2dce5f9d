#include "alerts/AlertDetails.h"

#include <QStringList>
#include <algorithm>

#include "alerts/AlertExpiry.h"

namespace sb::alertdetails {
namespace {

QString KnownWord(const QString& value, const QStringList& words) {
    const QString trimmed = value.trimmed();
    const auto match = std::find_if(words.begin(), words.end(), [&](const QString& word) {
        return word.compare(trimmed, Qt::CaseInsensitive) == 0;
    });
    return match == words.end() ? kUnknown : *match;
}

QString OrUnknown(const QString& value) { return value.isEmpty() ? kUnknown : value; }

}  // namespace

QString LocalAlertTime(const QString& text, const QTimeZone& zone, const QLocale& locale) {
    const std::optional<QDateTime> moment = alertexpiry::ParseEndTime(text);
    if (!moment || !zone.isValid()) return kUnknown;
    return locale.toString(moment->toTimeZone(zone), QLocale::LongFormat);
}

QString SeverityWord(const QString& value) {
    return KnownWord(value, {"Extreme", "Severe", "Moderate", "Minor"});
}

QString UrgencyWord(const QString& value) {
    return KnownWord(value, {"Immediate", "Expected", "Future", "Past"});
}

AlertDetails DescribeAlert(const StoredAlert& alert, const QString& place, const QTimeZone& zone,
                           const QLocale& locale) {
    AlertDetails d;
    const QString& event = alert.Extra(AlertExtra::Event);
    d.event = event.isEmpty() ? alert.title : event;
    d.windowTitle = d.event + QStringLiteral(" - Stormbell Alerts");
    d.severity = "Severity: " + SeverityWord(alert.Extra(AlertExtra::Severity));
    d.urgency = "Urgency: " + UrgencyWord(alert.Extra(AlertExtra::Urgency));
    d.place = "Place: " + OrUnknown(place.isEmpty() ? alert.code : place);
    d.area = "Area: " + OrUnknown(alert.Extra(AlertExtra::Area));
    d.onset = "Onset: " + LocalAlertTime(alert.Extra(AlertExtra::Onset), zone, locale);
    d.ends = "Ends: " + LocalAlertTime(alert.Extra(AlertExtra::Ends), zone, locale);
    d.headline = alert.Extra(AlertExtra::Headline);
    d.description = alert.body;
    d.instruction = alert.Extra(AlertExtra::Instruction);
    return d;
}

bool HasAlertText(const StoredAlert& alert) {
    return std::any_of(alert.extras.begin(), alert.extras.end(),
                       [](const QString& e) { return !e.isEmpty(); });
}

std::optional<StoredAlert> FindStoredAlert(SettingsState& settings, const QString& id) {
    if (id.isEmpty()) return std::nullopt;
    const int count = StoredAlertCount(settings);
    for (int n = 1; n <= count; ++n) {
        StoredAlert alert = ReadStoredAlert(settings, n);
        if (alert.id == id) return alert;
    }
    return std::nullopt;
}

}  // namespace sb::alertdetails
