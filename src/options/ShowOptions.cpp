#include "options/ShowOptions.h"

#include "options/OptionsDialog.h"
#include "platform/WindowPlacement.h"

namespace sb {

void ShowOptionsDialog(Program& program, QWidget* owner) {
    // A fresh dialog for every showing: it is filled from the store and dropped on close.
    OptionsDialog dialog(program, owner);
    platform::PlaceOnPointerScreen(dialog);  // its owner, the tray window, is never shown
    dialog.exec();
}

}  // namespace sb
