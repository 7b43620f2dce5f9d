#include <QCoreApplication>

#include "platform/PlatformWords.h"

namespace sb::platform {

// The user files' usual place is the home folder's data folder (~/.local/share), the start
// is the desktop's autostart at log-in, the icon sits in the notification area.
PlatformWords TranslatedPlatformWords() {
    return {
        QCoreApplication::translate("sb::platform::PlatformWords",
                                    "&Start Stormbell Alerts when I log in"),
        QCoreApplication::translate("sb::platform::PlatformWords",
                                    "folder (files are normally stored in my home folder)"),
        QCoreApplication::translate("sb::platform::PlatformWords",
                                    "Icon to display in the notification area:"),
        QCoreApplication::translate(
            "sb::platform::PlatformWords",
            "Stormbell Alerts must be restarted in order to make the necessary changes to begin "
            "storing your Stormbell Alerts user files in your home folder."),
    };
}

}  // namespace sb::platform
