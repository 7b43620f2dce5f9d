#pragma once
#include <QString>

namespace sb::platform {

// The texts that name the desktop's own places: how a session starts the program, where a
// user's files normally live, where the tray icon sits. Each platform has its table
// (PlatformWordsLinux.cpp, PlatformWordsWindows.cpp), chosen by the build, so no caller
// asks which system it runs on. Translated in context "sb::platform::PlatformWords".
struct PlatformWords {
    QString startAtLogIn;         // the General page's check box that starts the program
    QString userFilesUsualPlace;  // the line that ends "Store user files in the program"
    QString trayIconCaption;      // the caption over the tray icon's picture
    QString restartForUserFiles;  // after the user files leave the program folder
};

// The table in the language installed now.
PlatformWords TranslatedPlatformWords();

}  // namespace sb::platform
