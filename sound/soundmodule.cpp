#include "sound/record/pulsecapture.h"
#include "sound/wavbackend.h"

#include <QtGlobal>

// The entry points of the sound module, found by name when a program first plays or records a
// sound.
extern "C" Q_DECL_EXPORT sound::AudioBackend* quizrunner_make_audio_backend()
{
    return sound::makeWavBackend().release();
}

extern "C" Q_DECL_EXPORT sound::CaptureBackend* quizrunner_make_capture_backend()
{
    return sound::makePulseCaptureBackend().release();
}
