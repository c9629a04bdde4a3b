#pragma once

#include <QString>

#include <optional>

namespace runner {

// A question whose first answer was not the right one, or that was left with no answer at all.
struct MissedQuestion {
    int record = 0; // in the lesson file, where the header is record 1
    QString question;
    QString correctAnswer;
    std::optional<QString> firstAnswer; // none when the learner moved on without answering

    bool operator==(const MissedQuestion&) const = default;
};

} // namespace runner
