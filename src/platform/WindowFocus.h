#pragma once

class QWidget;

namespace sb::platform {

// Gives the keyboard back to one of the program's windows after a window of another
// process had it. Asked the usual way, X refuses: the program's last event is older than
// the other process's taking of the focus.
void TakeFocusBack(QWidget& window);

}  // namespace sb::platform
