#include "platform/ParentWatch.h"

namespace sb::platform {

void EndWithParent() {}

}  // namespace sb::platform
