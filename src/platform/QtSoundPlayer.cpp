#include "platform/QtSoundPlayer.h"

#include <QUrl>

namespace sb {

void QtSoundPlayer::Play(const QString& path) {
    const QUrl source = QUrl::fromLocalFile(path);
    // Stop first: with the same source, play() would otherwise carry on, not restart.
    effect_.stop();
    if (effect_.source() != source) effect_.setSource(source);
    effect_.play();  // plays once loading has finished
}

void QtSoundPlayer::Stop() { effect_.stop(); }

QString QtSoundPlayer::Source() const { return effect_.source().toLocalFile(); }

bool QtSoundPlayer::Failed() const { return effect_.status() == QSoundEffect::Error; }

}  // namespace sb
