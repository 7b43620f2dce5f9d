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
// Switches are "True" or "False"; those whose silence could leave a user uninformed are on
// until switched off.
inline constexpr SettingKey kRetrieveAlertsOnStartup{"Options", "RetrieveAlertsOnStartup", "True"};
inline constexpr SettingKey kPause30SecondsOnStartup{"Options", "Pause30SecondsOnStartup"};
inline constexpr SettingKey kStartWithWindows{"Options", "StartWithWindows"};
inline constexpr SettingKey kStoreFilesInProgramFolder{"Options", "StoreFilesInProgramFolder"};
// The original feed's interval; the NWS source's warnings are short, so it gets its own
// (AutoUpdateIntervalLabel).
inline constexpr SettingKey kAutoUpdateInterval{"Options", "AutoUpdateInterval",
                                                "Every 15 minutes"};
inline constexpr const char* kNwsAutoUpdateInterval = "Every 5 minutes";
inline constexpr SettingKey kSingleClickAction{"Options", "SingleClickAction",
                                               "View National Severe Weather Alerts"};
inline constexpr SettingKey kDoubleClickAction{"Options", "DoubleClickAction", "No Action"};
inline constexpr SettingKey kIcon{"Options", "Icon"};
inline constexpr SettingKey kAlertIcon{"Options", "Icon2"};
inline constexpr SettingKey kDisplayTrayAlert{"Options", "DisplayTrayAlert", "True"};
// A file name in Sounds/; "(None)" is silence.
inline constexpr SettingKey kTrayAlertSound{"Options", "TrayAlertSound", "Siren.wav"};
// Absent: see alertsound::ReadSoundLevel, which depends on whether a sound was chosen.
inline constexpr SettingKey kAlertSoundLevel{"Options", "AlertSoundLevel"};
inline constexpr SettingKey kRepeatAlertSound{"Options", "RepeatAlertSound", "True"};
// New alerts at the sound's level are read aloud.
inline constexpr SettingKey kSpeakAlerts{"Options", "SpeakAlerts"};
inline constexpr SettingKey kAlertFilters{"Options", "AlertFilters"};
inline constexpr SettingKey kShowFilteredWords{"Options", "ShowFilteredWords"};
// The mildest CAP severity shown, as the English word; Minor shows every alert.
inline constexpr SettingKey kMinimumSeverity{"Options", "MinimumSeverity", "Minor"};
// Event names never shown, joined by "|||||" as the words are.
inline constexpr SettingKey kHiddenEvents{"Options", "HiddenEvents"};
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
