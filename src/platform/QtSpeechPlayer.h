#pragma once
#include <QLocale>
#include <QString>
#include <memory>

#include "platform/SpeechPlayer.h"

class QTextToSpeech;

namespace sb {

// Speech through Qt TextToSpeech and its default engine (speech-dispatcher on Linux), made
// at the first question. An engine that reports an error counts as none.
class QtSpeechPlayer final : public SpeechPlayer {
public:
    QtSpeechPlayer();
    ~QtSpeechPlayer() override;
    bool Available() override;
    void Say(const QString& text, const QLocale& language) override;
    void Close() override;

    // Why Available() is false, in English: no engine installed, or the engine's own error.
    QString Problem();
    // For tests: the engine is reading now.
    bool Speaking() const;
    // For tests: the engine went from reading back to waiting since the last Say.
    bool FinishedSaying() const { return finished_; }

private:
    QTextToSpeech* Engine();
    void UseVoiceOf(const QLocale& language);

    std::unique_ptr<QTextToSpeech> engine_;
    bool tried_ = false;
    bool speaking_ = false;
    bool finished_ = false;
};

}  // namespace sb
