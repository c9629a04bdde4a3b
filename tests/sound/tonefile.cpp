#include "tests/sound/tonefile.h"

#include <QFile>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

bool writeTone(const QString& path, const Tone& tone)
{
    SF_INFO info{};
    info.samplerate = tone.rate;
    info.channels = tone.channels;
    info.format = tone.format;
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info), sf_close);
    if (!file)
        return false;

    const auto frames = static_cast<sf_count_t>(std::lround(tone.seconds * tone.rate));
    std::vector<float> samples(static_cast<size_t>(frames * tone.channels));
    for (sf_count_t frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / tone.rate;
        const auto value = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * t));
        for (int channel = 0; channel < tone.channels; ++channel)
            samples[static_cast<size_t>(frame * tone.channels + channel)] = value;
    }
    return sf_writef_float(file.get(), samples.data(), frames) == frames;
}
