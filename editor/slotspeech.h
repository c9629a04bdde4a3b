#pragma once

#include "common/result.h"
#include "speech/synthesiser.h"

#include <QString>

#include <memory>
#include <vector>

namespace editor {

struct SpokenSound {
    speech::Samples samples; // mono 16-bit, silence trimmed
    int rate = 0;
};

// What Speak asks of the synthesiser; tests script it.
class SlotSpeech {
public:
    virtual ~SlotSpeech() = default;
    // The voices to choose from, or why there are none.
    virtual common::Result<std::vector<speech::Voice>, QString> voices() = 0;
    // The text in the voice (by identifier), or why it cannot be spoken.
    virtual common::Result<SpokenSound, QString> speak(const QString& text, const QString& voice) = 0;
};

// libespeak-ng, loaded with the first voice listed or word spoken.
std::unique_ptr<SlotSpeech> makeSystemSpeech();

// The voice a chooser starts on: English, which the synthesiser speaks when told nothing, or else
// the first. -1 when there is none.
int startingVoice(const std::vector<speech::Voice>& voices);

} // namespace editor
