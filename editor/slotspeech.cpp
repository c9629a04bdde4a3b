#include "editor/slotspeech.h"

#include "editor/texts.h"

namespace editor {
namespace {

class SystemSpeech final : public SlotSpeech {
public:
    common::Result<std::vector<speech::Voice>, QString> voices() override
    {
        const auto synthesiser = speech::Synthesiser::instance();
        if (!synthesiser)
            return common::Failure{synthesiser.error()};
        return (*synthesiser)->voices();
    }

    common::Result<SpokenSound, QString> speak(const QString& text, const QString& voice) override
    {
        const auto synthesiser = speech::Synthesiser::instance();
        if (!synthesiser)
            return common::Failure{synthesiser.error()};
        speech::Synthesiser& speaker = **synthesiser;
        // The synthesiser keeps its voice; it is told only of a change.
        if (voice != m_voice) {
            if (!speaker.setVoice(voice))
                return common::Failure{texts::noSuchVoice(voice)};
            m_voice = voice;
        }
        return SpokenSound{speaker.speak(text), speaker.sampleRate()};
    }

private:
    QString m_voice;
};

} // namespace

std::unique_ptr<SlotSpeech> makeSystemSpeech()
{
    return std::make_unique<SystemSpeech>();
}

int startingVoice(const std::vector<speech::Voice>& voices)
{
    for (size_t i = 0; i < voices.size(); ++i) {
        if (voices[i].identifier.section(QLatin1Char('/'), -1) == QLatin1String("en"))
            return int(i);
    }
    return voices.empty() ? -1 : 0;
}

} // namespace editor
