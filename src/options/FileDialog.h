#pragma once
#include <QString>
#include <QStringList>

#include "program/OpenDialogRequest.h"

class QWidget;

namespace sb {
class UserPrompts;
}

// The icon file dialog: a standard open-file dialog centred on the screen, offering the
// path chosen last as its file name.
namespace sb::filedialog {

struct OpenDialogResult {
    qint16 count = 0;
    QStringList files;  // the chosen file's name without folder
    QString folder;     // its folder, ending with a separator
    bool cancelled = true;
};

// Asks prompts for a file as the request says, modally over owner. On a choice the
// request's fileName holds the chosen full path afterwards.
OpenDialogResult ShowOpenDialog(UserPrompts& prompts, OpenDialogRequest& request, QWidget* owner);

}  // namespace sb::filedialog
