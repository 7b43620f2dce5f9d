#pragma once
#include <QString>

namespace sb {

// Plays one wave file at a time, asynchronously; a second Play restarts from the start.
// A file that cannot be played is silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const QString& path) = 0;
    virtual void Stop() = 0;
    // The last sound played could not be played (missing, not a wave file, no device).
    virtual bool Failed() const = 0;
};

}  // namespace sb
