#include "speech/wavencoding.h"

#include <algorithm>
#include <cstdlib>

namespace speech {
namespace {

void appendLittleEndian(QByteArray& to, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

Samples trimSilence(const Samples& samples, int floor)
{
    const auto loud = [floor](std::int16_t sample) { return std::abs(int(sample)) >= floor; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return {};
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return Samples(first, last);
}

QByteArray encodeWav(const Samples& samples, int sampleRate)
{
    constexpr int kHeaderLength = 44;
    const auto dataLength = std::uint32_t(samples.size() * sizeof(std::int16_t));
    QByteArray wav;
    wav.reserve(kHeaderLength + qsizetype(dataLength));
    wav.append("RIFF");
    appendLittleEndian(wav, 36 + dataLength, 4);
    wav.append("WAVEfmt ");
    appendLittleEndian(wav, 16, 4); // the format chunk's length
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, std::uint32_t(sampleRate), 4);
    appendLittleEndian(wav, std::uint32_t(sampleRate) * 2, 4); // bytes a second
    appendLittleEndian(wav, 2, 2);                             // bytes a frame
    appendLittleEndian(wav, 16, 2);                            // bits a sample
    wav.append("data");
    appendLittleEndian(wav, dataLength, 4);
    for (const std::int16_t sample : samples)
        appendLittleEndian(wav, std::uint16_t(sample), 2);
    return wav;
}

} // namespace speech
