#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace history {

// A date and time of day as the computer's clock showed them, kept without a time zone: a run
// belongs to the day the learner saw, and a list of thousands makes them without a zone look-up.
inline QDateTime wallClock(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC);
}

// How a run came to its end. A run still going, or one whose runner was killed, stays Unfinished.
enum class RunEnd { Unfinished, Finished, EndedEarly, Closed };

// One question as it was asked in a run.
struct AskedQuestion {
    int record = 0; // in the lesson file, where the header is record 1
    QString question;
    QString correctAnswer;
    std::optional<QString> firstAnswer; // none when the learner moved on without answering
    bool right = false;
    std::optional<int> secondsToFirstAnswer;
    // In a review of several lessons' questions, the lesson this one came from, whose schedule it
    // brings on; empty for the run's own lesson. Not kept with the run's questions.
    QString lessonPath{};

    bool operator==(const AskedQuestion&) const = default;
};

// One run of a lesson, or of a practice of the questions a run missed.
struct RunRecord {
    QString learner; // empty when nobody was chosen
    QString lessonTitle;
    QString lessonPath;
    QString lessonSha256; // of the lesson file's bytes: an edited lesson is another lesson
    QDateTime started;
    QDateTime ended;
    int asked = 0;
    int right = 0;
    int percent = 0;
    QString grade; // empty for a run that did not reach its results
    int seconds = 0;
    RunEnd end = RunEnd::Unfinished;
    bool practice = false;
    // The account and the computer it ran on, so that a class's files merged later tell them apart.
    QString login;
    QString computer;

    bool operator==(const RunRecord&) const = default;
};

// A run as the history keeps it.
struct StoredRun {
    qint64 id = 0;
    RunRecord run;
};

// A lesson the history knows, by the digest of its bytes.
struct KnownLesson {
    QString sha256;
    QString title;
    QString path;
};

// A question of a lesson with how many runs missed it.
struct MissedCount {
    int record = 0;
    QString question;
    QString correctAnswer;
    int times = 0;
};

QString runEndText(RunEnd end);

} // namespace history
