#pragma once
#include <functional>

#include "program/Program.h"

namespace sb {

class SingleInstance;

// The window-level steps of the exit sequence, supplied by the tray window.
struct ExitSteps {
    std::function<void()> removeTrayIcon;  // asked for only while the icon is added
    std::function<void()> restoreTrayMenuProc;
    std::function<void()> stopExplorerMonitor;
    std::function<void(int)> endProcess;  // never returns in the program; tests record it
};

namespace exitsequence {

// Removes the icon, restores the window procedures, sweeps this user's SBA*.tmp files,
// closes the marker and ends the process with code 0. Every step ignores its own failure.
// A second start leaves the temporary files alone: they belong to the running instance.
void Run(Program& program, SingleInstance* instance, const ExitSteps& steps);

// Ends the process at once with the given code, without unwinding windows or timers.
[[noreturn]] void EndProcess(int code);

}  // namespace exitsequence
}  // namespace sb
