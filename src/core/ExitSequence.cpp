/*
 * Takes the program down step by step, with the call that ends the process last.
 */
#include "core/ExitSequence.h"

#include <cstdio>
#include <cstdlib>

#include "core/SingleInstance.h"
#include "core/TrayWindow.h"
#include "platform/TempFiles.h"

namespace sb::exitsequence {

void Run(const ProgramHooks& hooks, const TrayIconState& icon, SpeechPlayer& speech,
         SingleInstance* instance, TrayWindow& tray, const std::function<void(int)>& endProcess) {
    Call(hooks.endDownloads);
    if (icon.added) tray.RemoveTrayIcon();
    tray.DetachTrayMenu();
    // Runs while the instance lock is still held, before a new start can take it over.
    if (!instance || instance->ownsInstance()) tempfiles::DeleteAll("SBA");
    if (instance && instance->holdsMutex()) instance->CloseMutex();
    if (instance) instance->ReleaseInstance();
    tray.StopWatchingTrayHost();
    speech.Close();
    Call(endProcess, 0);
}

void EndProcess(int code) {
    // _Exit need not write out buffered C streams, so they are flushed first.
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace sb::exitsequence
