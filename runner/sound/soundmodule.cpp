#include "runner/sound/wavbackend.h"

#include <QtGlobal>

// The entry point of the sound module, found by name when the runner first plays a sound.
extern "C" Q_DECL_EXPORT sound::AudioBackend* quizrunner_make_audio_backend()
{
    return sound::makeWavBackend().release();
}
