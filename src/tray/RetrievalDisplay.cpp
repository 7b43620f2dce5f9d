/*
 * Turns the outcome of one retrieval pass into what the user sees and hears. Install puts
 * ShowOutcome behind a hook of the program, so the code that ends a pass needs to know only the
 * hook.
 */
#include "tray/RetrievalDisplay.h"

#include "alerts/AlertSpeech.h"
#include "alerts/WaveSound.h"
#include "tray/FreshnessDisplay.h"
#include "tray/TrayIcon.h"

namespace sb::retrievaldisplay {

void ShowOutcome(Program& program, const RetrievalOutcome& outcome) {
    freshnessdisplay::NotePass(program, outcome);
    // A failed pass updates the tip too; one that neither finished nor failed leaves it alone.
    if (outcome.finished || !outcome.failure.isEmpty())
        trayicon::ShowLastUpdatedTip(program, outcome.lastUpdated);
    if (outcome.finished) Call(program.hooks.rebuildAlertMenu);
    if (outcome.stationMarksChanged) Call(program.hooks.rebuildStationMenu);
    if (outcome.announce) {
        trayicon::ShowAlertIcon(program);
        if (!outcome.balloonText.isEmpty())
            trayicon::ShowTrayBalloon(program, outcome.balloonText, outcome.balloonTitle,
                                      outcome.balloonExtras);
        if (!outcome.soundPath.isEmpty()) wavesound::Play(*program.seams.sound, outcome.soundPath);
        if (!outcome.speechText.isEmpty())
            program.seams.speech->Say(outcome.speechText, alertspeech::SpokenLanguage());
    }
    // Reset whatever the outcome, so a pass chosen by hand also makes the automatic count begin
    // again.
    program.trayActions.updateMinuteCount = 0;
}

void Install(Program& program) {
    program.hooks.showRetrievalOutcome = [&program](const RetrievalOutcome& outcome) {
        ShowOutcome(program, outcome);
    };
}

}  // namespace sb::retrievaldisplay
