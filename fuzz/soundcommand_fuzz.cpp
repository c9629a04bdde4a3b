// The sound commands on any sound-file name: whatever a lesson names, each command PlayWav sends
// reads back as that one name and nothing more, or is refused as a whole; and the command
// interpreter takes any text without harm.
#include "runner/sound/parsedcommand.h"
#include "runner/sound/playwav.h"
#include "runner/sound/soundcommands.h"

#include <cstdlib>
#include <vector>

namespace {

class RecordingSink final : public sound::CommandSink {
public:
    std::vector<QString> sent;
    unsigned send(const QString& command) override
    {
        sent.push_back(command);
        return 0;
    }
};

// A clip that plays at once; every file opens.
class InstantClip final : public sound::AudioClip {
public:
    sound::SoundError playToEnd() override { return sound::SoundError::None; }
};
class InstantBackend final : public sound::AudioBackend {
public:
    OpenResult open(const QString&) override { return std::make_unique<InstantClip>(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    RecordingSink sink;
    sound::PlayWav(sink, text);
    // A name without a double quote is always taken, as itself; one with a quote is refused.
    const bool takeable = !text.isEmpty() && !text.contains(QLatin1Char('"'));
    if (takeable && sink.sent.size() != 3)
        std::abort();
    for (const QString& command : sink.sent) {
        const auto parsed = sound::parseCommand(command);
        if ((parsed && parsed->name != text) || (takeable && !parsed))
            std::abort();
    }

    sound::SoundCommands commands(std::make_unique<InstantBackend>(), QStringLiteral("/nonexistent"));
    commands.send(text);
    return 0;
}
