/*
 * Turns the flag that a failed save leaves in the settings state into one warning naming the
 * store's path.
 */
#include "core/UnsavedSettings.h"

#include <QCoreApplication>
#include <QDir>

#include "settings/IniOpenSave.h"

namespace sb::unsavedsettings {

void TellIfUnsaved(SettingsState& settings, UserPrompts& prompts) {
    if (!settings.unsavedWrite) return;
    // Cleared before the box opens, so a failure flagged while it is up is not wiped out.
    settings.unsavedWrite = false;
    const QString path = QDir::toNativeSeparators(IniOpenSave::ActiveStorePath(settings));
    prompts.MessageBox(
        QCoreApplication::translate("sb::unsavedsettings",
                                    "Stormbell Alerts could not save its settings in:\n%1\n\n"
                                    "Changes made now are lost when the program ends.")
            .arg(path),
        PromptButtons::Ok, PromptIcon::Warning);
}

}  // namespace sb::unsavedsettings
