#pragma once

#include "common/csvcell.h"
#include "common/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace lessontool {

// A wrong answer given first to a question, and how often.
struct WrongAnswer {
    QString answer;
    int times = 0;

    bool operator==(const WrongAnswer&) const = default;
};

// One question of a lesson over a whole class: how often it was asked in runs (practices left
// out: they ask again what a run missed), answered right, left without an answer, and each wrong
// answer given, the most chosen first.
struct QuestionTally {
    QString lesson;
    QString lessonSha256;
    int record = 0;
    QString question;
    QString rightAnswer;
    int asked = 0;
    int right = 0;
    int unanswered = 0;
    std::vector<WrongAnswer> wrong;

    bool operator==(const QuestionTally&) const = default;
};

// A file of `quizlesson history --questions`, as read.
struct QuestionsFile {
    QString path;
    QString text;
};

// A line that is not one of such a file, with its place.
struct QuestionsFileProblem {
    QString path;
    int line = 0;
};

// Merges the files, a question asked in a run counted once however many files hold it (a run is
// named by its start, login, computer and lesson), into the lessons' questions in the order of
// lesson title, lesson and record.
common::Result<std::vector<QuestionTally>, QuestionsFileProblem>
mergeQuestionsFiles(const std::vector<QuestionsFile>& files);

// A wrong answer hardly anybody takes for right: under 5% of at least 20 answers. It might as well
// be a better one.
bool hardlyChosen(const WrongAnswer& wrong, const QuestionTally& question);

QString classReportText(const std::vector<QuestionTally>& questions);
QByteArray classReportCsv(const std::vector<QuestionTally>& questions, common::CsvTexts texts);

// `quizlesson report FILES... [--csv [--raw]]`: the exit status, the reason on err when a file
// cannot be read or is not such a file.
int reportClass(const QStringList& paths, bool csv, bool raw, QTextStream& out, QTextStream& err);

} // namespace lessontool
