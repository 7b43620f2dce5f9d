#pragma once
#include <QLibrary>
#include <QString>
#include <memory>

#include "platform/SpeechPlayer.h"

namespace sb::app {

// Loads the Qt TextToSpeech module from the program folder the first time speech is asked
// for: only a user who turned reading aloud on ever pays for it. Without the module there
// is no engine.
class LazySpeechPlayer final : public SpeechPlayer {
public:
    explicit LazySpeechPlayer(const QString& programFolder);
    ~LazySpeechPlayer() override;
    bool Available() override;
    void Say(const QString& text, const QLocale& language) override;
    void Close() override;  // loads nothing

private:
    SpeechPlayer* Player();

    QLibrary module_;
    std::unique_ptr<SpeechPlayer> player_;
    bool tried_ = false;
};

}  // namespace sb::app
