#include <signal.h>
#include <sys/prctl.h>

#include "platform/ParentWatch.h"

namespace sb::platform {

void EndWithParent() { prctl(PR_SET_PDEATHSIG, SIGTERM); }

}  // namespace sb::platform
