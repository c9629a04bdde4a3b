#include "editor/slotrecording.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace editor {

SlotRecording::SlotRecording(std::unique_ptr<sound::Capture> capture, Elapsed elapsed)
    : m_capture(std::move(capture)), m_elapsed(std::move(elapsed)), m_start(m_elapsed())
{
}

SlotRecording::Step SlotRecording::step()
{
    const auto taken = m_capture->take();
    if (!taken)
        return Step::Failed;
    constexpr size_t kMostSamples = size_t(kRate) * kLongest.count() / 1000;
    const size_t room = kMostSamples - m_samples.size();
    const size_t kept = std::min(room, taken->size());
    m_samples.insert(m_samples.end(), taken->begin(), taken->begin() + qsizetype(kept));
    // The server sends in bursts: between them the level stays as the last burst left it.
    if (kept > 0) {
        int loudest = 0;
        for (size_t i = 0; i < kept; ++i)
            loudest = std::max(loudest, std::abs(int((*taken)[i])));
        m_level = meterLevel(loudest / 32768.0);
    }
    // A server that stops sending still ends the recording on time.
    if (m_samples.size() >= kMostSamples || m_elapsed() - m_start >= kLongest)
        return Step::Full;
    return Step::Going;
}

StartingRecording::StartingRecording(std::shared_ptr<sound::CaptureBackend> backend, int rate)
    : m_start(std::async(std::launch::async,
                         [backend = std::move(backend), rate] { return backend->start(rate); }))
{
}

std::optional<sound::CaptureBackend::StartResult> StartingRecording::answer()
{
    if (!m_start.valid() || m_start.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return m_start.get();
}

double meterLevel(double peak)
{
    // 60 dB from silence to full scale, as sound meters show it: a voice at a tenth of full scale
    // still fills two thirds of the bar.
    constexpr double kRange = 60;
    if (peak <= 0)
        return 0;
    return std::clamp((20 * std::log10(peak) + kRange) / kRange, 0.0, 1.0);
}

speech::Samples SlotRecording::trimmed() const
{
    return speech::trimSilence(m_samples);
}

std::chrono::milliseconds steadyElapsed()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace editor
