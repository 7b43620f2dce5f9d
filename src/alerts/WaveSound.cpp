#include "alerts/WaveSound.h"

namespace sb::wavesound {

void Play(Program& program, const QString& path) {
    SoundPlayer& player = *program.seams.sound;
    player.Stop();
    player.Play(path);
}

}  // namespace sb::wavesound
