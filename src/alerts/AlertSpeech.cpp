/*
 * Builds the text read aloud for new alerts. SpokenText keeps the alerts that reach the level,
 * sorts them by severity, turns the first few into sentences and counts the others. Each sentence
 * joins an event name, a place and an end time, and leaves out a place or time that is missing.
 * The words come from the program's translation, and SpokenLanguage gives the times and weekdays
 * the same language.
 */
#include "alerts/AlertSpeech.h"

#include <QCoreApplication>
#include <algorithm>

#include "alerts/AlertFilter.h"

namespace sb::alertspeech {
namespace {

// Falls back from the event to the title, then to a general phrase, so a sentence is not left
// without a subject.
QString EventName(const StoredAlert& alert) {
    const QString event = alert.Extra(AlertExtra::Event).simplified();
    if (!event.isEmpty()) return event;
    const QString title = alert.title.simplified();
    return title.isEmpty() ? QCoreApplication::translate("sb::alertspeech", "Severe weather alert")
                           : title;
}

// The saved station's place, else the area the alert gives.
QString PlaceOf(const StoredAlert& alert, const alertnotice::PlaceOfCode& placeOf) {
    // placeOf must hold a function: calling an empty one throws.
    const QString place = placeOf(alert.code).simplified();
    return place.isEmpty() ? alert.Extra(AlertExtra::Area).simplified() : place;
}

// The end in the user's time, with its weekday when it is not today.
QString EndOf(const StoredAlert& alert, const QDateTime& now) {
    const QDateTime ends =
        QDateTime::fromString(alert.Extra(AlertExtra::Ends).trimmed(), Qt::ISODate).toLocalTime();
    // A missing or unreadable end gives no text, and Sentence then drops its "until" part.
    if (!ends.isValid()) return {};
    const QLocale language = SpokenLanguage();
    const QString time = language.toString(ends.time(), QLocale::ShortFormat);
    // Both dates are compared in local time, since an end late in the UTC day can fall on another
    // day here.
    if (ends.date() == now.toLocalTime().date()) return time;
    return QCoreApplication::translate("sb::alertspeech", "%1 %2",
                                       "the weekday and the time an alert ends")
        .arg(language.dayName(ends.date().dayOfWeek()), time);
}

QString Sentence(const StoredAlert& alert, const alertnotice::PlaceOfCode& placeOf,
                 const QDateTime& now) {
    const QString event = EventName(alert);
    const QString place = PlaceOf(alert, placeOf);
    const QString end = EndOf(alert, now);
    // Each case is a whole phrase, so a translation can order its parts freely.
    if (!place.isEmpty() && !end.isEmpty())
        return QCoreApplication::translate("sb::alertspeech", "%1 for %2, until %3")
            .arg(event, place, end);
    if (!place.isEmpty())
        return QCoreApplication::translate("sb::alertspeech", "%1 for %2").arg(event, place);
    if (!end.isEmpty())
        return QCoreApplication::translate("sb::alertspeech", "%1 until %2").arg(event, end);
    return event;
}

QList<StoredAlert> GravestFirstAtLevel(const QList<StoredAlert>& alerts,
                                       alertnotice::SoundLevel level) {
    QList<StoredAlert> chosen;
    // The level test takes a list, so each alert is tested alone; the whole list would pass as
    // soon as one alert did.
    for (const StoredAlert& alert : alerts)
        if (alertnotice::ReachesSoundLevel({alert}, level)) chosen.append(alert);
    // The stable sort keeps alerts of equal severity in the order they came in.
    std::stable_sort(chosen.begin(), chosen.end(), [](const StoredAlert& a, const StoredAlert& b) {
        return SeverityRank(a.Extra(AlertExtra::Severity)) >
               SeverityRank(b.Extra(AlertExtra::Severity));
    });
    return chosen;
}

}  // namespace

// Without a translation "en" itself comes back, which matches the untranslated English texts.
QLocale SpokenLanguage() {
    //: The code of this translation's language (es, fr): alerts are read aloud in it.
    return QLocale(QCoreApplication::translate("sb::alertspeech", "en", "language code"));
}

QString SpokenText(const QList<StoredAlert>& alerts, alertnotice::SoundLevel level,
                   const alertnotice::PlaceOfCode& placeOf, const QDateTime& now) {
    const QList<StoredAlert> chosen = GravestFirstAtLevel(alerts, level);
    QStringList sentences;
    for (qsizetype i = 0; i < chosen.size() && i < kAlertsReadInFull; ++i)
        sentences << Sentence(chosen[i], placeOf, now);
    // With five chosen alerts, three are read in full and the text ends with "2 more new alerts".
    const qsizetype others = chosen.size() - sentences.size();
    if (others > 0)
        sentences << QCoreApplication::translate("sb::alertspeech", "%n more new alerts", nullptr,
                                                 int(others));
    return sentences.join(QStringLiteral(". "));
}

}  // namespace sb::alertspeech
