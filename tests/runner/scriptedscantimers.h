#pragma once

#include "runner/core/scantimer.h"

#include <vector>

// Scan timers that tick when the test says: each pace asked for is kept, and tick() moves the
// scan of the window made last, while it is there.
class ScriptedScanTimers {
public:
    std::vector<int> paces;

    runner::ScanTimerFactory factory()
    {
        return [this] { return std::make_unique<Timer>(*this); };
    }
    void tick() const
    {
        if (m_running)
            m_running->m_tick();
    }
    bool running() const { return m_running; }

private:
    class Timer final : public runner::ScanTimer {
    public:
        explicit Timer(ScriptedScanTimers& timers) : m_timers(timers) {}
        ~Timer() override
        {
            if (m_timers.m_running == this)
                m_timers.m_running = nullptr;
        }
        void start(int milliseconds, std::function<void()> tick) override
        {
            m_tick = std::move(tick);
            m_timers.paces.push_back(milliseconds);
            m_timers.m_running = this;
        }

        ScriptedScanTimers& m_timers;
        std::function<void()> m_tick;
    };

    Timer* m_running = nullptr;
};
