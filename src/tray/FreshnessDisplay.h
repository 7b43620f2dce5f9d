#pragma once
#include "program/Program.h"

// Whether the listed alerts are current, shown in the tray: the tip after a failed pass,
// the stale badge and one quiet notification once they have aged.
namespace sb::freshnessdisplay {

// After a pass: a good one clears the failure and the badge, a failed one keeps its reason.
void NotePass(Program& program, const RetrievalOutcome& outcome);
// Marks the icon and tells the user, once until a pass succeeds, when the last good pass
// is older than two retrieval intervals; minuteMs is the length of a minute.
void CheckStale(Program& program, qint64 minuteMs);

}  // namespace sb::freshnessdisplay
