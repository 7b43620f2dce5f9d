/*
 * Raises and activates through Qt alone, with no direct window-system request.
 */
#include <QWidget>

#include "platform/WindowFocus.h"

namespace sb::platform {

void TakeFocusBack(QWidget& window) {
    window.raise();
    window.activateWindow();
}

}  // namespace sb::platform
