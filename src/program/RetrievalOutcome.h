#pragma once
#include <QString>

#include "platform/TrayBackend.h"

namespace sb {

// What one retrieval pass decided the tray shows, in this order: the last-updated tip and
// the alert menu, then the alert icon, the balloon, the sound and the speech. A pass that failed or
// was held back hands one over too, with nothing to show.
struct RetrievalOutcome {
    bool finished = false;  // the tip and the menu are due
    QString lastUpdated;    // the time of the pass, as stored
    bool announce = false;  // new alerts: the alert icon
    QString balloonTitle;   // the balloon's title line
    QString balloonText;    // empty: no balloon
    BalloonExtras balloonExtras;
    QString soundPath;                 // empty: no sound
    bool repeatSound = false;          // a new alert so grave that the sound repeats until seen
    QString speechText;                // read aloud with the sound; empty: nothing is read
    QString failure;                   // why the alerts are not current; empty: they are
    bool stationMarksChanged = false;  // a station became refused or answered again
};

}  // namespace sb
