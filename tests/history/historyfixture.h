#pragma once

#include "history/historynotice.h"
#include "history/runrecord.h"

#include <QTemporaryDir>

#include <ostream>
#include <vector>

// A history file in a folder of its own, which the test's end removes.
struct HistoryFolder {
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("quizmaker/history.sqlite")); }
};

// A finished run of Ann's on the spelling lesson: 1 of 3 right.
inline history::RunRecord spellingRun(const QString& learner = QStringLiteral("Ann"))
{
    history::RunRecord run;
    run.learner = learner;
    run.lessonTitle = QStringLiteral("Spelling");
    run.lessonPath = QStringLiteral("/home/ann/spelling.txt");
    run.lessonSha256 = QString(64, QLatin1Char('a'));
    run.started = history::wallClock(QDate(2026, 12, 21), QTime(9, 0, 0));
    run.ended = history::wallClock(QDate(2026, 12, 21), QTime(9, 2, 5));
    run.asked = 3;
    run.right = 1;
    run.percent = 33;
    run.grade = QStringLiteral("F");
    run.seconds = 125;
    run.end = history::RunEnd::Finished;
    run.login = QStringLiteral("ann");
    run.computer = QStringLiteral("room4-pc07");
    return run;
}

inline std::vector<history::AskedQuestion> spellingQuestions()
{
    return {{2, QStringLiteral("nece_ _ary"), QStringLiteral("ss"), QStringLiteral("s"), false, 7},
            {3, QStringLiteral("rec_ _ve"), QStringLiteral("ei"), QStringLiteral("ei"), true, 3},
            {4, QStringLiteral("wei_ _d"), QStringLiteral("er"), std::nullopt, false, std::nullopt}};
}

namespace history {

inline void PrintTo(const HistoryNotice& notice, std::ostream* os)
{
    *os << int(notice.kind) << ' ' << notice.file.toStdString();
}

} // namespace history
