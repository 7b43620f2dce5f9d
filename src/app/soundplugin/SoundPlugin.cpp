// Qt Multimedia in a module of its own: linking it into SBAlerts was measured to add about
// 18 ms to the start and 3 MB of resident memory, for a sound most starts never play.
#include <QtGlobal>

#include "platform/QtSoundPlayer.h"

extern "C" Q_DECL_EXPORT sb::SoundPlayer* sb_create_sound_player() { return new sb::QtSoundPlayer; }
