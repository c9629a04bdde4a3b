#pragma once

#include "sound/record/capture.h"
#include "speech/wavencoding.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace editor {

// A slot's recording while it goes on: the samples gathered from the capture, how loud the latest
// were, and the end at the longest a slot's sound may be.
class SlotRecording {
public:
    // The rate of the synthesiser's words, so that a lesson's sounds are all alike.
    static constexpr int kRate = 22050;
    static constexpr std::chrono::milliseconds kLongest{15000};
    // A monotonic clock: the time since some fixed moment.
    using Elapsed = std::function<std::chrono::milliseconds()>;

    SlotRecording(std::unique_ptr<sound::Capture> capture, Elapsed elapsed);

    enum class Step {
        Going,
        Full,   // the longest a sound may be: no more is taken
        Failed, // the sound server went away
    };
    // Takes what has come since the last step.
    Step step();
    // The meter's level of the loudest of the samples the last step that took any took.
    double level() const { return m_level; }
    // What has been recorded, silence trimmed at both ends; nothing when it was all silence.
    speech::Samples trimmed() const;
    const speech::Samples& samples() const { return m_samples; }

private:
    std::unique_ptr<sound::Capture> m_capture;
    Elapsed m_elapsed;
    std::chrono::milliseconds m_start;
    speech::Samples m_samples;
    double m_level = 0;
};

// A recording being started. The sound server is asked on a thread of its own: one that accepts
// the connection but never answers would otherwise hold the window for seconds.
class StartingRecording {
public:
    StartingRecording(std::shared_ptr<sound::CaptureBackend> backend, int rate);
    // The recording, or why there is none, once the server has answered; nothing before. Given once.
    std::optional<sound::CaptureBackend::StartResult> answer();

private:
    // Dropped while the server has not answered, it waits for the answer, which is then let go.
    std::future<sound::CaptureBackend::StartResult> m_start;
};

// Where a peak (0 to 1 of full scale) stands on a level meter, from 0 to 1.
double meterLevel(double peak);

// The monotonic clock of the system.
std::chrono::milliseconds steadyElapsed();

} // namespace editor
