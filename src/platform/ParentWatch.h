#pragma once

namespace sb::platform {

// A helper process started by the program ends when the program does, even when the program
// is killed and so cannot end it: on Linux the kernel sends it SIGTERM; elsewhere nothing.
void EndWithParent();

}  // namespace sb::platform
