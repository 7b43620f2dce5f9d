#pragma once

namespace sb::platform {

// Whether an XEmbed system tray owns its selection on the X display the program uses;
// false on any other display (Wayland, Windows) and without a display connection.
bool XEmbedTrayPresent();

}  // namespace sb::platform
