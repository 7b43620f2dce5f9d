/*
 * Turns one stored alert into the text lines a window shows, and finds that alert again by id and
 * station code. DescribeAlert takes each field, applies its fallback, and passes it through a step
 * that yields kUnknown when nothing usable is left. Translation comes last: matching and the
 * kUnknown comparison work on the untranslated words, so translating earlier would break both.
 * Severity, urgency and certainty are translated in full, while place, area and times are
 * translated only when they are kUnknown.
 */
#include "alerts/AlertDetails.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "alerts/AlertExpiry.h"
#include "alerts/AlertThreat.h"

namespace sb::alertdetails {
namespace {

// Returns the spelling from the list, not the caller's, because that exact text is the translation
// key: " extreme " gives "Extreme". A word outside the list, or an empty one, gives kUnknown.
QString KnownWord(const QString& value, const QStringList& words) {
    const QString trimmed = value.trimmed();
    const auto match = std::find_if(words.begin(), words.end(), [&](const QString& word) {
        return word.compare(trimmed, Qt::CaseInsensitive) == 0;
    });
    return match == words.end() ? kUnknown : *match;
}

QString OrUnknown(const QString& value) { return value.isEmpty() ? kUnknown : value; }

// The labels, the CAP words and "unknown" are shown in the user's language; the feed's own
// texts (the place, the area) never are.
constexpr const char* kContext = "sb::alertdetails";

// translate returns the source text itself when no translation is installed, so the English word
// is the fallback.
QString Shown(const QString& word) {
    return QCoreApplication::translate(kContext, qUtf8Printable(word));
}

// Feed text passes through unchanged unless it equals kUnknown exactly, case included.
QString ShownUnknown(const QString& value) { return value == kUnknown ? Shown(kUnknown) : value; }

// The label is translated with its %1 still in place, so a translation may put the value anywhere.
// The value goes in by a single arg call, so a "%1" inside a feed text is not replaced.
QString Labelled(const char* label, const QString& value) {
    return QCoreApplication::translate(kContext, label).arg(value);
}

}  // namespace

// The offset in the text fixes the moment and `zone` only changes how it is shown: 18:00 at -05:00
// reads as 23:00 in UTC. An invalid zone gives kUnknown as well.
QString LocalAlertTime(const QString& text, const QTimeZone& zone, const QLocale& locale) {
    const std::optional<QDateTime> moment = alertexpiry::ParseEndTime(text);
    if (!moment || !zone.isValid()) return kUnknown;
    return locale.toString(moment->toTimeZone(zone), QLocale::LongFormat);
}

QString SeverityWord(const QString& value) {
    return KnownWord(value, {QT_TRANSLATE_NOOP("sb::alertdetails", "Extreme"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Severe"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Moderate"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Minor")});
}

QString UrgencyWord(const QString& value) {
    return KnownWord(value, {QT_TRANSLATE_NOOP("sb::alertdetails", "Immediate"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Expected"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Future"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Past")});
}

QString CertaintyWord(const QString& value) {
    return KnownWord(value, {QT_TRANSLATE_NOOP("sb::alertdetails", "Observed"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Likely"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Possible"),
                             QT_TRANSLATE_NOOP("sb::alertdetails", "Unlikely")});
}

AlertDetails DescribeAlert(const StoredAlert& alert, const QString& place, const QTimeZone& zone,
                           const QLocale& locale) {
    AlertDetails d;
    const QString& event = alert.Extra(AlertExtra::Event);
    d.event = event.isEmpty() ? alert.title : event;
    d.windowTitle = d.event + QStringLiteral(" - Stormbell Alerts");
    d.severity = Labelled(QT_TRANSLATE_NOOP("sb::alertdetails", "Severity: %1"),
                          Shown(SeverityWord(alert.Extra(AlertExtra::Severity))));
    d.urgency = Labelled(QT_TRANSLATE_NOOP("sb::alertdetails", "Urgency: %1"),
                         Shown(UrgencyWord(alert.Extra(AlertExtra::Urgency))));
    d.certainty = Labelled(QT_TRANSLATE_NOOP("sb::alertdetails", "Certainty: %1"),
                           Shown(CertaintyWord(alert.Extra(AlertExtra::Certainty))));
    // The station name comes first, then the alert's location code, and "unknown" only when both
    // are empty.
    d.place = Labelled(QT_TRANSLATE_NOOP("sb::alertdetails", "Place: %1"),
                       ShownUnknown(OrUnknown(place.isEmpty() ? alert.code : place)));
    d.area = Labelled(QT_TRANSLATE_NOOP("sb::alertdetails", "Area: %1"),
                      ShownUnknown(OrUnknown(alert.Extra(AlertExtra::Area))));
    d.onset = Labelled(QT_TRANSLATE_NOOP("sb::alertdetails", "Onset: %1"),
                       ShownUnknown(LocalAlertTime(alert.Extra(AlertExtra::Onset), zone, locale)));
    d.ends = Labelled(QT_TRANSLATE_NOOP("sb::alertdetails", "Ends: %1"),
                      ShownUnknown(LocalAlertTime(alert.Extra(AlertExtra::Ends), zone, locale)));
    const QString& forecasters = alert.Extra(AlertExtra::NwsHeadline);
    // From here the feed's texts are copied without a label, and an empty one stays empty instead
    // of becoming "unknown".
    d.headline = forecasters.isEmpty() ? alert.Extra(AlertExtra::Headline) : forecasters;
    d.description = alert.body;
    d.instruction = alert.Extra(AlertExtra::Instruction);
    d.threat = alertthreat::DescribeThreat(alert, locale);
    return d;
}

// Title and body do not count here, only the extras.
bool HasAlertText(const StoredAlert& alert) {
    return std::any_of(alert.extras.begin(), alert.extras.end(),
                       [](const QString& e) { return !e.isEmpty(); });
}

// A copy with the wanted code ends the search at once; otherwise the earliest copy with the id is
// remembered and returned after the loop. With copies at 2 and 5, the code of 5 returns 5, and a
// code neither has returns 2.
std::optional<StoredAlert> FindStoredAlert(SettingsState& settings, const QString& id,
                                           const QString& code) {
    if (id.isEmpty()) return std::nullopt;
    std::optional<StoredAlert> first;
    const int count = StoredAlertCount(settings);
    // Stored alerts are numbered from 1, so the count itself is a valid number.
    for (int n = 1; n <= count; ++n) {
        StoredAlert alert = ReadStoredAlert(settings, n);
        if (alert.id != id) continue;
        if (code.isEmpty() || alert.code == code) return alert;
        if (!first) first = std::move(alert);
    }
    return first;
}

}  // namespace sb::alertdetails
