/*
 * Stop on a LazySoundPlayer loads nothing, so Play triggers any module load.
 */
#include "alerts/WaveSound.h"

namespace sb::wavesound {

void Play(SoundPlayer& player, const QString& path) {
    player.Stop();
    player.Play(path);
}

}  // namespace sb::wavesound
