#pragma once
#include "program/Program.h"

namespace sb {

// One retrieval pass over the saved stations. showErrors: the user asked for it, so a
// failure is reported. A pass requested while one runs does not start inside it. Each pass
// hands what it decided to hooks.showRetrievalOutcome; it shows nothing in the tray itself.
void RetrieveAlerts(Program& program, bool showErrors);

}  // namespace sb
