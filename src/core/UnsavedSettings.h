#pragma once
#include "platform/UserPrompts.h"
#include "settings/SettingsState.h"

namespace sb::unsavedsettings {

// Tells the user, once for each time it happens, that the settings could not be saved (a
// program folder or home that cannot be written), so that nothing is lost in silence.
void TellIfUnsaved(SettingsState& settings, UserPrompts& prompts);

}  // namespace sb::unsavedsettings
