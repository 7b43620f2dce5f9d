#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "alerts/StoredAlerts.h"
#include "platform/TrayBackend.h"

// What the announcement of a pass's new alerts says and how loudly: the balloon's text,
// its urgency and the alert its default action opens, and whether the sound is due.
namespace sb::alertnotice {

// The balloon the program has always shown; alerts without extra elements still get it.
inline const QString kPlainTitle = QStringLiteral("Stormbell Alerts");
inline const QString kPlainText = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::alertnotice",
    "New severe weather alerts have been discovered.\r\n\r\n"
    "Note: Right-click the Stormbell Alerts system tray icon for more information."));

// What notification servers are known to show whole.
inline constexpr qsizetype kTitleLimit = 63;
inline constexpr qsizetype kTextLimit = 255;

struct Notice {
    QString title;
    QString text;
    BalloonExtras extras;
};

// The place of a location code as the alert menu names it.
using PlaceOfCode = std::function<QString(const QString& code)>;

// The CAP words as ranks, weakest first from 1; 0 for unsaid or unknown.
int SeverityRank(const StoredAlert& alert);
int UrgencyRank(const StoredAlert& alert);

// The most severe alert by severity, then urgency, then document order; -1 when empty.
qsizetype MostSevere(const QList<StoredAlert>& alerts);
// Extreme, or Severe and Immediate: the alerts that must not go unheard.
bool AnyCritical(const QList<StoredAlert>& alerts);
// The balloon for the new alerts of a pass; `alerts` is not empty.
Notice DecideNotice(const QList<StoredAlert>& alerts, const PlaceOfCode& placeOf);

// The balloon for an alert announced before whose update raised the threat: "updated" in
// the title, the changes and then the headline in the text.
Notice DecideUpdateNotice(const StoredAlert& alert, const QStringList& changes,
                          const PlaceOfCode& placeOf);

enum class SoundLevel { AllAlerts, SevereAndExtreme, ExtremeOnly };
// The choices of "Play the sound for", as stored, in the order of SoundLevel.
const QStringList& SoundLevelLabels();
// A choice as the user reads it, in the user's language.
QString SoundLevelCaption(const QString& label);
// An unknown or missing choice plays the sound for all, as before the choice existed.
SoundLevel SoundLevelFromLabel(const QString& label);
// An alert that does not say its severity counts as severe.
bool ReachesSoundLevel(const QList<StoredAlert>& alerts, SoundLevel level);

}  // namespace sb::alertnotice
