#pragma once

#include "history/storefaults.h"

#include <limits>
#include <map>

// Fails the n-th step of a kind (counted from 1) and the ones after it, `times` in all, with the
// chosen error, as a full disk or a held lock would; counts every step asked.
class FailingStore final : public history::StoreFaults {
public:
    void failFrom(history::StoreStep step, int nth, history::StoreError error,
                  int times = std::numeric_limits<int>::max())
    {
        m_failures[step] = {nth, times, error};
    }

    std::optional<history::StoreError> before(history::StoreStep step) override
    {
        const int count = ++calls[step];
        const auto failure = m_failures.find(step);
        if (failure == m_failures.end())
            return std::nullopt;
        const Failure& f = failure->second;
        if (count >= f.nth && count - f.nth < f.times)
            return f.error;
        return std::nullopt;
    }

    std::map<history::StoreStep, int> calls;

private:
    struct Failure {
        int nth;
        int times;
        history::StoreError error;
    };
    std::map<history::StoreStep, Failure> m_failures;
};
