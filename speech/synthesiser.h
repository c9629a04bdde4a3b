#pragma once

#include "common/result.h"
#include "speech/wavencoding.h"

#include <QString>

#include <vector>

namespace speech {

struct Voice {
    QString identifier; // what --voice takes, as "en-us" or "gmw/en-US"
    QString name;
    QString language;
};

// libespeak-ng, loaded and started once for the process: it keeps one voice and one rate for all
// its callers, so there is one synthesiser and it is not to be shared between threads.
class Synthesiser {
public:
    // The one synthesiser, or why it cannot speak (no library, no voice data).
    static common::Result<Synthesiser*, QString> instance();

    std::vector<Voice> voices() const;
    // By identifier, name or language; false when there is no such voice.
    bool setVoice(const QString& voice);
    void setRate(int wordsPerMinute);
    int sampleRate() const { return m_sampleRate; }

    // Mono 16-bit samples at sampleRate(), silence trimmed at both ends; nothing when the text
    // has nothing to say.
    Samples speak(const QString& text);

    // How the voice would say the text, in eSpeak's phoneme names; empty when the library cannot
    // tell. Two spellings that sound alike have the same.
    QString phonemes(const QString& text);

    // The words a minute that setRate takes.
    static constexpr int kSlowest = 80;
    static constexpr int kFastest = 450;

private:
    explicit Synthesiser(int sampleRate) : m_sampleRate(sampleRate) {}
    int m_sampleRate;
};

} // namespace speech
