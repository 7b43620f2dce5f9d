/*
 * Keeps the tray's stale mark in step with the time since alerts were last retrieved successfully.
 * NotePass records a pass's outcome and takes the mark off after a good one; CheckStale puts it on
 * and notifies the user. They share program.freshness, whose staleMarked flag limits the
 * notification to one per stale spell.
 */
#include "tray/FreshnessDisplay.h"

#include <QCoreApplication>

#include "alerts/Freshness.h"
#include "settings/ClickActions.h"
#include "tray/TrayIcon.h"

namespace sb::freshnessdisplay {
namespace {

QDateTime Now(const Program& program) { return program.seams.clock->Now(); }

QString StaleReason(const Program& program) {
    // A recorded failure goes before the general reasons; it stays until NotePass sees a good
    // pass.
    if (!program.freshness.failure.isEmpty()) return program.freshness.failure;
    return program.trayActions.autoUpdateOn
               ? QCoreApplication::translate("sb::freshnessdisplay", "no retrieval finished")
               : QCoreApplication::translate("sb::freshnessdisplay", "automatic retrieval is off");
}

void TellStale(Program& program) {
    BalloonExtras extras;
    extras.low = true;
    const QString text = freshness::NotUpdatedLine(program.freshness.lastGoodPass, Now(program),
                                                   StaleReason(program));
    trayicon::ShowTrayBalloon(
        program, text,
        QCoreApplication::translate("sb::freshnessdisplay", "Alerts are not current"), extras);
}

}  // namespace

void NotePass(Program& program, const RetrievalOutcome& outcome) {
    FreshnessState& freshness = program.freshness;
    // The early return leaves lastGoodPass alone, so the alerts keep ageing from the last success.
    if (!outcome.failure.isEmpty()) {
        freshness.failure = outcome.failure;
        return;
    }
    // A pass that neither failed nor finished changes nothing, not even an earlier failure.
    if (!outcome.finished) return;
    freshness.failure.clear();
    freshness.lastGoodPass = Now(program);
    if (!freshness.staleMarked) return;
    freshness.staleMarked = false;
    trayicon::RedrawStaleMark(program);
}

void CheckStale(Program& program, qint64 minuteMs) {
    FreshnessState& freshness = program.freshness;
    if (freshness.staleMarked || program.stations.count == 0) return;
    // Until a first good pass, the age counts from watchedSince.
    const QDateTime since =
        freshness.lastGoodPass.isValid() ? freshness.lastGoodPass : freshness.watchedSince;
    const int interval = program.trayActions.autoUpdateOn
                             ? clickactions::IntervalMinutes(program.trayActions.autoUpdateInterval)
                             : 0;
    if (!freshness::IsStale(since, Now(program), interval, minuteMs)) return;
    freshness.staleMarked = true;
    trayicon::RedrawStaleMark(program);
    TellStale(program);
}

}  // namespace sb::freshnessdisplay
