/*
 * Replaces the synthesiser with a fixed list of voices and a tone that is the same for any text.
 * Both calls look at missing first, and while it is set both fail with its text. The other public
 * members let a test choose the voices and see what was requested.
 */
#pragma once

#include "editor/slotspeech.h"
#include "tests/support/tones.h"

#include <optional>
#include <utility>
#include <vector>

// Speaks every text as a short tone and remembers what it was asked; without a synthesiser, says
// why.
class FakeSpeech final : public editor::SlotSpeech {
public:
    static constexpr int kRate = 22050;
    // One wave takes 22050 / 300 = 73.5 samples.
    static constexpr double kHertz = 300;

    std::vector<std::pair<QString, QString>> spoken; // the text and the voice
    std::optional<QString> missing;
    int listed = 0;
    std::vector<speech::Voice> voiceList{
        {QStringLiteral("gmw/af"), QStringLiteral("Afrikaans"), QStringLiteral("af")},
        {QStringLiteral("gmw/en"), QStringLiteral("English_(Great_Britain)"), QStringLiteral("en-gb")},
        {QStringLiteral("gmw/de"), QStringLiteral("German"), QStringLiteral("de")}};

    common::Result<std::vector<speech::Voice>, QString> voices() override
    {
        // Counted before the check, so a listing that fails counts as well; speak, in contrast,
        // records only the texts it really turned into sound.
        ++listed;
        if (missing)
            return common::Failure{*missing};
        return voiceList;
    }
    common::Result<editor::SpokenSound, QString> speak(const QString& text, const QString& voice) override
    {
        if (missing)
            return common::Failure{*missing};
        spoken.emplace_back(text, voice);
        return editor::SpokenSound{support::sineSamples(kHertz, kRate, 0.2), kRate};
    }
};
