#pragma once
#include <QString>

#include "settings/AddressSettings.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsState.h"

// What a setting means when the user has not stored it, read the same way by the Options
// pages and by the program.
namespace sb::settingdefaults {

// A switch. One off by default is on only when "True" is stored; one on by default (its
// fallback "True") is off only when "False" is stored.
bool IsOn(SettingsState& settings, const SettingKey& key);
// The automatic-retrieval interval label: the stored one, else the source's default.
QString AutoUpdateIntervalLabel(SettingsState& settings, const AddressSettings& addresses);

}  // namespace sb::settingdefaults
