#pragma once
#include <QString>

namespace sb {

// The open-file request of the icon dialog; it lives for the whole run, so the path
// chosen last is offered again the next time.
struct OpenDialogRequest {
    QString filterDescription;  // e.g. "Icon Files (*.ico)"
    QString filterPattern;      // e.g. "*.ICO"
    QString title;
    QString initialFolder;
    QString fileName;  // full path chosen last; empty before the first choice
};

}  // namespace sb
