/*
 * Forwards speech to a player that a plugin library makes when Available or Say first needs it. A
 * failed attempt is not repeated, so Say then does nothing.
 */
#include "app/LazySpeechPlayer.h"

namespace sb::app {

LazySpeechPlayer::LazySpeechPlayer(const QString& programFolder)
    : module_(programFolder + "/plugins/libsbspeech") {}

// The player's code lives in the module, which stays loaded until the process ends.
LazySpeechPlayer::~LazySpeechPlayer() = default;

SpeechPlayer* LazySpeechPlayer::Player() {
    if (tried_) return player_.get();
    tried_ = true;
    using Create = SpeechPlayer* (*)();
    if (auto create = reinterpret_cast<Create>(module_.resolve("sb_create_speech_player")))
        player_.reset(create());
    return player_.get();
}

bool LazySpeechPlayer::Available() {
    SpeechPlayer* player = Player();
    return player && player->Available();
}

void LazySpeechPlayer::Say(const QString& text, const QLocale& language) {
    if (SpeechPlayer* player = Player()) player->Say(text, language);
}

void LazySpeechPlayer::Close() {
    // Marking the load as tried keeps a later Available or Say from loading the module after the
    // close.
    tried_ = true;
    if (player_) player_->Close();
}

}  // namespace sb::app
