#pragma once
#include "program/Program.h"

namespace sb::unsavedsettings {

// Tells the user, once for each time it happens, that the settings could not be saved (a
// program folder or home that cannot be written), so that nothing is lost in silence.
void TellIfUnsaved(Program& program);

}  // namespace sb::unsavedsettings
