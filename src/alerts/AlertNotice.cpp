/*
 * Words the notices for new and updated alerts and decides whether a list of alerts is grave
 * enough for a chosen sound level. DecideNotice shows the most severe alert of a list and counts
 * the others, or falls back to a fixed text when no alert carries extras; DecideUpdateNotice words
 * the changes to a single alert. Both cut to kTitleLimit and kTextLimit and take the place from
 * the caller's placeOf. Severity and urgency ranks drive the choice of alert, the critical mark
 * and the sound test.
 */
#include "alerts/AlertNotice.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "alerts/AlertFilter.h"

namespace sb::alertnotice {
namespace {

// The CAP words, weakest first; a word not listed ranks 0, with "Unknown".
int Rank(const QString& word, std::initializer_list<const char*> ascending) {
    // Ranks are positions counted from 1: with Future, Expected, Immediate, the word "expected"
    // gives 2.
    int rank = 0;
    for (const char* known : ascending) {
        ++rank;
        if (word.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return rank;
    }
    return 0;
}

// These must agree with the ranks they are compared to: kImmediate is the place of "Immediate" in
// UrgencyRank's list, the other two are on the scale of sb::SeverityRank.
constexpr int kSevere = 3;
constexpr int kExtreme = 4;
constexpr int kImmediate = 3;

bool HasExtras(const StoredAlert& alert) {
    return std::any_of(alert.extras.begin(), alert.extras.end(),
                       [](const QString& extra) { return !extra.isEmpty(); });
}

bool Critical(const StoredAlert& alert) {
    const int severity = SeverityRank(alert);
    // By severity and urgency rank, (4, 0) and (3, 3) are critical, (3, 2) is not.
    return severity == kExtreme || (severity == kSevere && UrgencyRank(alert) == kImmediate);
}

// Cut to `limit` characters, the last of them an ellipsis.
QString Elide(const QString& text, qsizetype limit) {
    if (text.size() <= limit) return text;
    // The ellipsis counts towards the limit: 15 characters cut to 10 are 9 and the ellipsis. A
    // negative count would make left() return the whole text, hence the floor of 0.
    return text.left(std::max<qsizetype>(limit - 1, 0)) + QChar(0x2026);
}

QString EventName(const StoredAlert& alert) {
    const QString& event = alert.Extra(AlertExtra::Event);
    return event.isEmpty() ? alert.title : event;
}

// The count of the others is what a cut title must not lose.
QString Title(const StoredAlert& alert, const QString& place, qsizetype others) {
    QString what = EventName(alert);
    if (!place.isEmpty()) what += QStringLiteral(" \u2013 ") + place;
    const QString more =
        others > 0 ? QCoreApplication::translate("sb::alertnotice", " (and %1 more)").arg(others)
                   : QString();
    // The suffix is translated, so its length is measured: " (and 3 more)" takes 13 characters
    // from the room for event and place.
    return Elide(what, kTitleLimit - more.size()) + more;
}

QString PlainText() {
    return QCoreApplication::translate("sb::alertnotice", qUtf8Printable(kPlainText));
}

// The headline on one line of its own: the forecaster's ("...TORNADO WARNING REMAINS IN
// EFFECT UNTIL 1015 PM CDT...") says what this product changes; the source's, else, less the
// event it opens with ("Tornado Warning issued ... by NWS Fort Worth TX"), since the title
// above it names that already.
QString HeadlineLine(const StoredAlert& alert) {
    const QString forecasters = alert.Extra(AlertExtra::NwsHeadline).simplified();
    if (!forecasters.isEmpty()) return forecasters;
    QString headline = alert.Extra(AlertExtra::Headline).simplified();
    const QString event = EventName(alert).simplified();
    // The event must end at a word's end: "Flood Watch" does not open "Flood Watches issued". The
    // size test comes first, so that at() is not asked for a character past the end.
    const bool opensWithEvent =
        !event.isEmpty() && headline.startsWith(event, Qt::CaseInsensitive) &&
        (headline.size() == event.size() || !headline.at(event.size()).isLetterOrNumber());
    if (!opensWithEvent) return headline;
    headline.remove(0, event.size());
    const QString separators = QStringLiteral(" -:,;.\u2013\u2014");
    // With the event "Flood Watch", "Flood Watch - issued today" becomes "Issued today". A
    // headline that is nothing but the event ends up empty, and Text then gives the plain text
    // alone.
    qsizetype start = 0;
    while (start < headline.size() && separators.contains(headline.at(start))) ++start;
    headline.remove(0, start);
    if (!headline.isEmpty()) headline[0] = headline.at(0).toUpper();
    return headline;
}

// The headline gives way so that the line that has always been there stays whole.
QString Text(const StoredAlert& alert) {
    const QString headline = HeadlineLine(alert);
    if (headline.isEmpty()) return PlainText();
    const QString rest = QStringLiteral("\r\n") + PlainText();
    return Elide(headline, kTextLimit - rest.size()) + rest;
}

}  // namespace

int SeverityRank(const StoredAlert& alert) {
    // The prefix is needed: this function's own name hides the outer one, which ranks the word.
    return sb::SeverityRank(alert.Extra(AlertExtra::Severity));
}

int UrgencyRank(const StoredAlert& alert) {
    return Rank(alert.Extra(AlertExtra::Urgency), {"Future", "Expected", "Immediate"});
}

qsizetype MostSevere(const QList<StoredAlert>& alerts) {
    qsizetype best = -1;
    std::pair<int, int> bestRank;
    for (qsizetype i = 0; i < alerts.size(); ++i) {
        const std::pair<int, int> rank{SeverityRank(alerts[i]), UrgencyRank(alerts[i])};
        // Pairs compare by severity first, then urgency, and a tie keeps the earlier alert: (3,
        // 3), (4, 0), (4, 0) gives index 1. The test on best lets a first alert of rank (0, 0) in.
        if (best < 0 || rank > bestRank) {
            best = i;
            bestRank = rank;
        }
    }
    return best;
}

bool AnyCritical(const QList<StoredAlert>& alerts) {
    return std::any_of(alerts.begin(), alerts.end(), Critical);
}

Notice DecideNotice(const QList<StoredAlert>& alerts, const PlaceOfCode& placeOf) {
    // Also true for an empty list, so MostSevere below does not return -1 as an index.
    if (std::none_of(alerts.begin(), alerts.end(), HasExtras))
        return {kPlainTitle, PlainText(), BalloonExtras{}};
    const StoredAlert& shown = alerts[MostSevere(alerts)];
    return {Title(shown, placeOf(shown.code), alerts.size() - 1), Text(shown),
            BalloonExtras{AnyCritical(alerts), shown.id}};
}

Notice DecideUpdateNotice(const StoredAlert& alert, const QStringList& changes,
                          const PlaceOfCode& placeOf) {
    QString what =
        QCoreApplication::translate("sb::alertnotice", "%1 updated").arg(EventName(alert));
    const QString place = placeOf(alert.code);
    if (!place.isEmpty()) what += QStringLiteral(" \u2013 ") + place;
    QString text = changes.join(QStringLiteral("; "));
    // The headline goes last, so that the cut to kTextLimit takes from it before it takes from the
    // changes.
    if (const QString headline = HeadlineLine(alert); !headline.isEmpty())
        text += QStringLiteral("\r\n") + headline;
    return {Elide(what, kTitleLimit), Elide(text, kTextLimit),
            BalloonExtras{Critical(alert), alert.id}};
}

// The order must follow the values of SoundLevel, as SoundLevelFromLabel casts the index. The
// labels stay untranslated for that lookup; SoundLevelCaption translates them for display.
const QStringList& SoundLevelLabels() {
    static const QStringList labels{
        QStringLiteral(QT_TRANSLATE_NOOP("sb::alertnotice", "All new alerts")),
        QStringLiteral(QT_TRANSLATE_NOOP("sb::alertnotice", "Severe and extreme alerts")),
        QStringLiteral(QT_TRANSLATE_NOOP("sb::alertnotice", "Extreme alerts only"))};
    return labels;
}

QString SoundLevelCaption(const QString& label) {
    return QCoreApplication::translate("sb::alertnotice", qUtf8Printable(label));
}

SoundLevel SoundLevelFromLabel(const QString& label) {
    const qsizetype index = SoundLevelLabels().indexOf(label);
    // The match is exact; an unknown label falls back to the level that leaves no alert out.
    return index < 0 ? SoundLevel::AllAlerts : SoundLevel(index);
}

bool ReachesSoundLevel(const QList<StoredAlert>& alerts, SoundLevel level) {
    // An empty list reaches no level, not even AllAlerts.
    return std::any_of(alerts.begin(), alerts.end(), [level](const StoredAlert& alert) {
        // Unknown or unsaid is not known to be mild, so it is heard as severe.
        const int rank = SeverityRank(alert);
        // Rank 0 becomes 3, which passes SevereAndExtreme but not ExtremeOnly.
        const int severity = rank == 0 ? kSevere : rank;
        switch (level) {
            case SoundLevel::AllAlerts:
                return true;
            case SoundLevel::SevereAndExtreme:
                return severity >= kSevere;
            case SoundLevel::ExtremeOnly:
                return severity == kExtreme;
        }
        return true;
    });
}

}  // namespace sb::alertnotice
