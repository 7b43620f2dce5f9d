/*
 * Reads texts aloud through one QTextToSpeech engine that is made on first need and then kept.
 * Calls reach it by way of Engine(), and its state changes drive the speaking and finished flags.
 * After Close() no engine is made again.
 */
#include "platform/QtSpeechPlayer.h"

#include <QTextToSpeech>

namespace sb {

// Both are defined here because the header only declares QTextToSpeech, and unique_ptr needs the
// complete type to delete it.
QtSpeechPlayer::QtSpeechPlayer() = default;
QtSpeechPlayer::~QtSpeechPlayer() = default;

QTextToSpeech* QtSpeechPlayer::Engine() {
    if (tried_) return engine_.get();
    tried_ = true;
    if (QTextToSpeech::availableEngines().isEmpty()) return nullptr;
    engine_ = std::make_unique<QTextToSpeech>();
    QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, engine_.get(),
                     [this](QTextToSpeech::State state) {
                         // Ready counts as finished only straight after Speaking, so speaking_
                         // must be read before the next line overwrites it.
                         if (speaking_ && state == QTextToSpeech::Ready) finished_ = true;
                         speaking_ = state == QTextToSpeech::Speaking;
                     });
    return engine_.get();
}

bool QtSpeechPlayer::Available() {
    QTextToSpeech* engine = Engine();
    return engine && engine->state() != QTextToSpeech::Error;
}

// The engine's own voice stays when it has none of the language: a foreign voice still
// reads the place and the time more usefully than silence.
void QtSpeechPlayer::UseVoiceOf(const QLocale& language) {
    const QList<QLocale> offered = engine_->availableLocales();
    if (offered.contains(language)) {
        engine_->setLocale(language);
        return;
    }
    // No exact match: the first locale of the same language will do, so de_AT takes an offered
    // de_DE.
    for (const QLocale& locale : offered)
        if (locale.language() == language.language()) {
            engine_->setLocale(locale);
            return;
        }
}

void QtSpeechPlayer::Say(const QString& text, const QLocale& language) {
    if (!Available()) return;
    if (engine_->locale() != language) UseVoiceOf(language);
    finished_ = false;
    engine_->say(text);
}

QString QtSpeechPlayer::Problem() {
    if (Available()) return {};
    if (!engine_) return QStringLiteral("no speech engine is installed");
    return QStringLiteral("the speech engine failed: ") + engine_->errorString();
}

void QtSpeechPlayer::Close() {
    // Marks the engine as tried even if it never was, so that Engine() returns null from now on.
    tried_ = true;
    engine_.reset();
}

bool QtSpeechPlayer::Speaking() const { return speaking_; }

}  // namespace sb
