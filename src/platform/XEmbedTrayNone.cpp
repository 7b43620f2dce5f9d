#include "platform/XEmbedTray.h"

namespace sb::platform {

bool XEmbedTrayPresent() { return false; }

}  // namespace sb::platform
