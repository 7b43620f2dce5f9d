#include "options/ShowOptions.h"

#include "options/frmOptions.h"

namespace sb {

void ShowOptionsDialog(Program& program, QWidget* owner) {
    // A fresh dialog for every showing: it is filled from the store and dropped on close.
    frmOptions dialog(program, owner);
    dialog.exec();
}

}  // namespace sb
