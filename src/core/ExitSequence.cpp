#include "core/ExitSequence.h"

#include <cstdio>
#include <cstdlib>

#include "core/SingleInstance.h"
#include "platform/modRandomFile.h"

namespace sb::exitsequence {

void Run(Program& program, SingleInstance* instance, const ExitSteps& steps) {
    if (program.trayIcon.added) Call(steps.removeTrayIcon);
    Call(steps.restoreTrayMenuProc);
    if (!instance || instance->ownsInstance()) modRandomFile::DeleteTempFiles("SBA");
    if (instance && instance->holdsMutex()) instance->CloseMutex();
    if (instance) instance->ReleaseInstance();
    Call(steps.stopExplorerMonitor);
    if (steps.endProcess) steps.endProcess(0);
}

void EndProcess(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace sb::exitsequence
