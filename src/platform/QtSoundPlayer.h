#pragma once
#include <QSoundEffect>
#include <QString>

#include "platform/SoundPlayer.h"

namespace sb {

// Wave files through Qt Multimedia. A file that is missing or not a wave QSoundEffect can
// decode ends in its error status and stays silent.
class QtSoundPlayer final : public SoundPlayer {
public:
    void Play(const QString& path) override;
    void Stop() override;
    bool Failed() const override;

    // For tests: what the effect was last asked to play.
    QString Source() const;

private:
    QSoundEffect effect_;
};

}  // namespace sb
