/*
 * Hands the sound file to the player seam once the earlier sound is silenced.
 */
#include "alerts/modPlaySound.h"

namespace sb::modPlaySound {

void PlayWaveFile(Program& program, const QString& path) {
    SoundPlayer& player = *program.seams.sound;
    player.Stop();
    player.Play(path);
}

}  // namespace sb::modPlaySound
