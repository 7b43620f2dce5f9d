#pragma once
#include "core/Program.h"

namespace sb {

// One retrieval pass over the saved stations. showErrors: the user asked for it, so a
// failure is reported. A pass requested while one runs does not start inside it.
void RetrieveAlerts(Program& program, bool showErrors);

}  // namespace sb
