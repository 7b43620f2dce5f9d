#include "app/LazySoundPlayer.h"

namespace sb::app {

LazySoundPlayer::LazySoundPlayer(const QString& programFolder)
    : module_(programFolder + "/plugins/libsbsound") {}

// The player's code lives in the module, which stays loaded until the process ends.
LazySoundPlayer::~LazySoundPlayer() = default;

SoundPlayer* LazySoundPlayer::Player() {
    if (tried_) return player_.get();
    tried_ = true;
    using Create = SoundPlayer* (*)();
    if (auto create = reinterpret_cast<Create>(module_.resolve("sb_create_sound_player")))
        player_.reset(create());
    return player_.get();
}

void LazySoundPlayer::Play(const QString& path) {
    if (SoundPlayer* player = Player()) player->Play(path);
}

void LazySoundPlayer::Stop() {
    if (player_) player_->Stop();
}

bool LazySoundPlayer::Failed() const { return player_ ? player_->Failed() : tried_; }

}  // namespace sb::app
