#pragma once
#include <QLibrary>
#include <QString>
#include <memory>

#include "platform/SoundPlayer.h"

namespace sb::app {

// Loads the Qt Multimedia sound module from the program folder at the first sound, so it
// costs nothing at start-up and nothing at all for users who never hear one. Without the
// module the program stays silent.
class LazySoundPlayer final : public SoundPlayer {
public:
    explicit LazySoundPlayer(const QString& programFolder);
    ~LazySoundPlayer() override;
    void Play(const QString& path) override;
    void Stop() override;
    bool Failed() const override;  // also when the module could not be loaded

private:
    SoundPlayer* Player();

    QLibrary module_;
    std::unique_ptr<SoundPlayer> player_;
    bool tried_ = false;
};

}  // namespace sb::app
