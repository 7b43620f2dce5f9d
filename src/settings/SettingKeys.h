#pragma once

namespace sb {

// A setting used by more than one unit: its section, its name and what an absent or
// empty value means, in one place.
struct SettingKey {
    const char* section;
    const char* name;
    const char* fallback = "";
};

namespace keys {

// Section "Options": what the Options dialog edits.
inline constexpr SettingKey kLastOption{"Options", "LastOption"};
inline constexpr SettingKey kRetrieveAlertsOnStartup{"Options", "RetrieveAlertsOnStartup"};
inline constexpr SettingKey kPause30SecondsOnStartup{"Options", "Pause30SecondsOnStartup"};
inline constexpr SettingKey kStartWithWindows{"Options", "StartWithWindows"};
inline constexpr SettingKey kStoreFilesInProgramFolder{"Options", "StoreFilesInProgramFolder"};
inline constexpr SettingKey kAutoUpdateInterval{"Options", "AutoUpdateInterval",
                                                "Every 15 minutes"};
inline constexpr SettingKey kSingleClickAction{"Options", "SingleClickAction",
                                               "View National Severe Weather Alerts"};
inline constexpr SettingKey kDoubleClickAction{"Options", "DoubleClickAction", "No Action"};
inline constexpr SettingKey kIcon{"Options", "Icon"};
inline constexpr SettingKey kAlertIcon{"Options", "Icon2"};
// Absent: the pass shows no balloon while the Tray Alerts page shows its box set, so the
// first Apply of that page turns balloons on; the two readers keep their own tests.
inline constexpr SettingKey kDisplayTrayAlert{"Options", "DisplayTrayAlert"};
inline constexpr SettingKey kTrayAlertSound{"Options", "TrayAlertSound"};
inline constexpr SettingKey kAlertSoundLevel{"Options", "AlertSoundLevel", "All new alerts"};
inline constexpr SettingKey kAlertFilters{"Options", "AlertFilters"};
inline constexpr SettingKey kShowFilteredWords{"Options", "ShowFilteredWords"};
inline constexpr SettingKey kOnlyDownloadWhenConnected{"Options", "OnlyDownloadWhenConnected"};
inline constexpr SettingKey kProxyUsername{"Options", "ProxyUsername"};
inline constexpr SettingKey kProxyPassword{"Options", "ProxyPassword"};

// Section "Misc": the program's own records.
inline constexpr SettingKey kLastUpdated{"Misc", "LastUpdated"};
inline constexpr SettingKey kOldAlerts{"Misc", "OldAlerts"};
inline constexpr SettingKey kVersion{"Misc", "Version"};
inline constexpr SettingKey kRuns{"Misc", "Runs"};
inline constexpr SettingKey kRegTest{"Misc", "RegTest"};
inline constexpr SettingKey kUseINI{"Misc", "UseINI"};

}  // namespace keys
}  // namespace sb
