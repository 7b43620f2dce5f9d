#pragma once

namespace sb::platform {

// Whether an XEmbed system tray owns its selection on the X display the program uses;
// false on any other display (Wayland, Windows) and without a display connection.
bool XEmbedTrayPresent();

// Sends the requests Qt has queued for the X display now rather than when the event loop
// next turns, so the tray docks a new icon while the start-up goes on; nothing elsewhere.
void FlushWindowSystemRequests();

}  // namespace sb::platform
