#pragma once

// Command ids of the designed items of the tray popup menu. They stay below the
// program-built entries ("Add New Station..." 8000, the stations from 8001, the
// separator 9999) and below every alert entry id.
namespace sb::menuid {

inline constexpr int kAlertsAvailable = 101;
inline constexpr int kRetrieveSevereAlerts = 102;
inline constexpr int kViewNationalSevereAlerts = 103;
inline constexpr int kOptions = 104;
inline constexpr int kAbout = 105;
inline constexpr int kSupportForums = 106;
inline constexpr int kSendBugReport = 107;
inline constexpr int kCheckForNewVersion = 108;
inline constexpr int kVisitBrightfold = 109;
inline constexpr int kSupportBrightfold = 110;
inline constexpr int kExit = 111;
inline constexpr int kAlertHistory = 112;
inline constexpr int kLastDesigned = 199;

}  // namespace sb::menuid
