#pragma once
#include <QString>

#include "platform/SoundPlayer.h"

namespace sb::wavesound {

// Stops any sound the program is playing, then plays the wave file asynchronously; a file
// that cannot be played is silent, with no default sound in its place.
void Play(SoundPlayer& player, const QString& path);

}  // namespace sb::wavesound
