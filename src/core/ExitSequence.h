#pragma once
#include <functional>

#include "program/Program.h"

namespace sb {

class SingleInstance;
class TrayWindow;

namespace exitsequence {

// Ends the running downloads, removes the icon, detaches the tray menu, sweeps this user's
// SBA*.tmp files, closes the marker, stops watching for a tray host and hands code 0 to endProcess
// (which never returns in the program; tests record it). Every step ignores its own failure. A
// second start leaves the temporary files alone: they belong to the running instance.
void Run(const ProgramHooks& hooks, const TrayIconState& icon, SpeechPlayer& speech,
         SingleInstance* instance, TrayWindow& tray, const std::function<void(int)>& endProcess);

// Ends the process at once with the given code, without unwinding windows or timers.
[[noreturn]] void EndProcess(int code);

}  // namespace exitsequence
}  // namespace sb
