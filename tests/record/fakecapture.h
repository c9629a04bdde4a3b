#pragma once

#include "sound/record/capture.h"

#include <chrono>
#include <deque>
#include <future>
#include <optional>

// Recordings whose samples the test scripts: each step of a recording takes the next chunk, and
// nothing once they are used up, or the failure when failWhenDone is set.
class FakeCaptureBackend final : public sound::CaptureBackend {
public:
    std::deque<sound::CapturedSamples> chunks;
    std::optional<sound::SoundError> startError;
    bool failWhenDone = false;
    int started = 0;
    // When set, a start answers only once it is opened, as a server that is slow to answer would.
    std::shared_future<void> answerGate;
    int takenPastTheEnd = 0; // steps that found the chunks used up

    StartResult start(int, const QByteArray&) override
    {
        if (answerGate.valid())
            answerGate.wait_for(std::chrono::minutes(1));
        if (startError)
            return common::Failure{*startError};
        ++started;
        return std::unique_ptr<sound::Capture>(std::make_unique<Capture>(*this));
    }

private:
    class Capture final : public sound::Capture {
    public:
        explicit Capture(FakeCaptureBackend& backend) : m_backend(backend) {}
        common::Result<sound::CapturedSamples, sound::SoundError> take() override
        {
            if (m_backend.chunks.empty()) {
                ++m_backend.takenPastTheEnd;
                if (m_backend.failWhenDone)
                    return common::Failure{sound::SoundError::RecordingFailed};
                return sound::CapturedSamples();
            }
            sound::CapturedSamples chunk = std::move(m_backend.chunks.front());
            m_backend.chunks.pop_front();
            return chunk;
        }

    private:
        FakeCaptureBackend& m_backend;
    };
};
