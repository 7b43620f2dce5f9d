#include <QCoreApplication>

#include "platform/PlatformWords.h"

namespace sb::platform {

PlatformWords TranslatedPlatformWords() {
    return {
        QCoreApplication::translate("sb::platform::PlatformWords",
                                    "&Start Stormbell Alerts when Windows starts"),
        QCoreApplication::translate(
            "sb::platform::PlatformWords",
            "folder (files are normally stored in the current user's Windows profile)"),
        QCoreApplication::translate("sb::platform::PlatformWords",
                                    "Icon to display in the Windows system tray:"),
        QCoreApplication::translate(
            "sb::platform::PlatformWords",
            "Stormbell Alerts must be restarted in order to make the necessary changes to begin "
            "storing your Stormbell Alerts user files in your Windows user profile."),
    };
}

}  // namespace sb::platform
