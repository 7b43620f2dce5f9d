#include "settings/SettingDefaults.h"

#include "settings/IniOpenSave.h"

namespace sb::settingdefaults {

bool IsOn(SettingsState& settings, const SettingKey& key) {
    const QString value = IniOpenSave::ReadSetting(settings, key);
    // A switch that is on by default stays on unless switched off in so many words.
    if (QLatin1String(key.fallback) == QLatin1String("True"))
        return value != QLatin1String("False");
    return value == QLatin1String("True");
}

QString AutoUpdateIntervalLabel(SettingsState& settings, const AddressSettings& addresses) {
    const QString stored = IniOpenSave::ReadSetting(settings, keys::kAutoUpdateInterval.section,
                                                    keys::kAutoUpdateInterval.name);
    if (!stored.isEmpty()) return stored;
    return UsesNwsSource(addresses) ? QString::fromLatin1(keys::kNwsAutoUpdateInterval)
                                    : QString::fromLatin1(keys::kAutoUpdateInterval.fallback);
}

}  // namespace sb::settingdefaults
