#pragma once
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include "alerts/AlertNotice.h"
#include "alerts/StoredAlerts.h"

// What is read aloud for a pass's new alerts: one sentence for each alert at the sound's
// level, the gravest first ("Tornado Warning for Dallas, Texas, until 7:15 PM").
namespace sb::alertspeech {

// At most this many alerts are read in full; the rest are counted.
inline constexpr qsizetype kAlertsReadInFull = 3;

// The language the program's texts are in, so the voice and the words agree.
QLocale SpokenLanguage();
// Empty when no alert reaches the level. `now` decides whether the end needs its day.
QString SpokenText(const QList<StoredAlert>& alerts, alertnotice::SoundLevel level,
                   const alertnotice::PlaceOfCode& placeOf, const QDateTime& now);

}  // namespace sb::alertspeech
