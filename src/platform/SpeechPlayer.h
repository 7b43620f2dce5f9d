#pragma once
#include <QLocale>
#include <QString>

namespace sb {

// Reads text aloud, asynchronously; a new text interrupts the one being read.
class SpeechPlayer {
public:
    virtual ~SpeechPlayer() = default;
    // True when a speech engine is there to read; asking may start the engine.
    virtual bool Available() = 0;
    // In a voice of `language` when the engine has one, else in its own; without an
    // engine nothing is heard.
    virtual void Say(const QString& text, const QLocale& language) = 0;
    // Ends the engine and its connection for good. Called at the exit, which ends the process
    // without destructors: a speech service's reader thread would otherwise still hold the
    // lock of its stream when the exit flushes every stream.
    virtual void Close() = 0;
};

}  // namespace sb
