#pragma once
#include <memory>

#include "platform/QtSoundPlayer.h"

namespace sb::app {

// Makes the Qt Multimedia player at the first sound, so its back end and the audio
// connection cost nothing at start-up and nothing at all for users who never hear one.
class LazySoundPlayer final : public SoundPlayer {
public:
    void Play(const QString& path) override {
        if (!player_) player_ = std::make_unique<QtSoundPlayer>();
        player_->Play(path);
    }
    void Stop() override {
        if (player_) player_->Stop();
    }

private:
    std::unique_ptr<QtSoundPlayer> player_;
};

}  // namespace sb::app
