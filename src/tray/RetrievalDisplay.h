#pragma once
#include "program/Program.h"

// The tray's side of a retrieval pass: the pass decides, this shows.
namespace sb::retrievaldisplay {

// Shows the tip, rebuilds the alert menu, announces, then restarts the minute count.
void ShowOutcome(Program& program, const RetrievalOutcome& outcome);

// Makes every pass of this program hand its outcome to ShowOutcome.
void Install(Program& program);

}  // namespace sb::retrievaldisplay
