/*
 * Reports no tray and flushes nothing, whatever the display is.
 */
#include "platform/XEmbedTray.h"

namespace sb::platform {

bool XEmbedTrayPresent() { return false; }

void FlushWindowSystemRequests() {}

}  // namespace sb::platform
