#pragma once

#include "common/fileops.h"
#include "editor/slotrecording.h"
#include "editor/slotspeech.h"
#include "sound/audiobackend.h"
#include "sound/record/capture.h"

#include <QString>

#include <memory>
#include <optional>

namespace editor {

// What the Speak, Record and Play buttons of the sound slots use: the sound layer the runner
// plays through, its recordings, the synthesiser, and a clock for the recording's limit.
struct SlotServices {
    std::shared_ptr<sound::AudioBackend> playback;
    std::shared_ptr<sound::CaptureBackend> capture;
    std::shared_ptr<SlotSpeech> speech;
    SlotRecording::Elapsed elapsed = steadyElapsed;
};

// The desktop's: the sound module and libespeak-ng, each loaded when first used.
SlotServices systemSlotServices();

// The slot a button acts on.
struct SlotPlace {
    QString lessonPath;
    int question = 0; // from 1
    int slot = 0;     // 0 the question, 1 the correct answer, 2 to 4 the wrong ones
    QString slotText; // the name the slot holds now
};

// What came of a button: the name the slot now holds, and what the status line says.
struct SlotOutcome {
    std::optional<QString> name;
    QString message;
};

// Both write through ops.
// Speaks the text of the slot's box, as the record will keep it, into the slot's file.
SlotOutcome speakIntoSlot(lesson::FileOps& ops, SlotSpeech& speech, const QString& voice,
                          const SlotPlace& place, const QString& boxText);
// Saves a finished recording into the slot's file; a recording of silence alone is not saved.
SlotOutcome saveIntoSlot(lesson::FileOps& ops, const SlotPlace& place, const speech::Samples& samples,
                         int rate);
// Plays the file the slot names to its end; what went wrong, or nothing when it played.
QString playSlot(sound::AudioBackend& playback, const QString& slotText, const QString& lessonFolder);
// What the status line says when a recording cannot start or goes on no more.
QString recordingError(sound::SoundError error);

} // namespace editor
