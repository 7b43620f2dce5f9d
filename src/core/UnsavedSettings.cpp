#include "core/UnsavedSettings.h"

#include <QCoreApplication>
#include <QDir>

#include "settings/IniOpenSave.h"

namespace sb::unsavedsettings {

void TellIfUnsaved(Program& program) {
    if (!program.settings.unsavedWrite) return;
    program.settings.unsavedWrite = false;
    const QString path = QDir::toNativeSeparators(IniOpenSave::ActiveStorePath(program.settings));
    program.seams.prompts->MessageBox(
        QCoreApplication::translate("sb::unsavedsettings",
                                    "Stormbell Alerts could not save its settings in:\n%1\n\n"
                                    "Changes made now are lost when the program ends.")
            .arg(path),
        PromptButtons::Ok, PromptIcon::Warning);
}

}  // namespace sb::unsavedsettings
