// Qt TextToSpeech in a module of its own, as the sound player is: most users never hear an
// alert read aloud, so the program does not link it.
#include <QtGlobal>

#include "platform/QtSpeechPlayer.h"

extern "C" Q_DECL_EXPORT sb::SpeechPlayer* sb_create_speech_player() {
    return new sb::QtSpeechPlayer;
}
