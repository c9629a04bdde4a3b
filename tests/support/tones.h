#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace support {

// A sine tone at half of full scale.
inline std::vector<std::int16_t> sineSamples(double hertz, int rate, double seconds)
{
    std::vector<std::int16_t> samples(size_t(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(16384 * std::sin(2 * std::numbers::pi * hertz * double(i) / rate));
    return samples;
}

// The frequency of a tone from its zero crossings: a sine crosses zero twice a period.
inline double zeroCrossingFrequency(const std::vector<std::int16_t>& samples, int rate)
{
    if (samples.size() < 2)
        return 0;
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings / 2.0 / (double(samples.size()) / rate);
}

} // namespace support
