// Turns a readable lesson source into a lesson file. A source has "title:", "font size:",
// "introduction:" and "help:" lines and one "question:" line per question:
//   question: text | correct answer | wrong 1 | wrong 2 | wrong 3 [| sound file]
// Lines starting with '#' are comments. Every text must fit its 20-character slot.

#include "lessonrecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <vector>

using namespace lesson;

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "makelesson: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: makelesson SOURCE OUTPUT"));

    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(source.fileName()));

    LessonRecord header;
    std::vector<LessonRecord> questions;
    QString problem;
    int lineNumber = 0;
    auto store = [&](LessonRecord& record, int slot, const QString& text) {
        if (text.size() > slotWidth(slot))
            problem = QStringLiteral("line %1: \"%2\" is longer than %3 characters")
                          .arg(lineNumber)
                          .arg(text)
                          .arg(slotWidth(slot));
        record.setText(slot, text);
    };

    QTextStream in(&source);
    while (!in.atEnd() && problem.isEmpty()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("title")) {
            store(header, Title, value);
        } else if (key == QLatin1String("font size")) {
            store(header, FontSize, value);
        } else if (key == QLatin1String("introduction")) {
            store(header, Introduction1, value);
        } else if (key == QLatin1String("help")) {
            store(header, Help1, value);
        } else if (key == QLatin1String("question")) {
            QStringList parts = value.split(QLatin1Char('|'));
            for (QString& part : parts)
                part = part.trimmed();
            if (parts.size() < 5 || parts.size() > 6) {
                problem = QStringLiteral("line %1: a question needs five or six parts").arg(lineNumber);
                break;
            }
            LessonRecord record;
            const int slotOrder[] = {Question, CorrectAnswer, WrongAnswer1, WrongAnswer2, WrongAnswer3, QuestionSound};
            for (qsizetype i = 0; i < parts.size(); ++i)
                store(record, slotOrder[i], parts[i]);
            store(record, QuestionNumber, QString::number(questions.size() + 1));
            questions.push_back(record);
        } else {
            problem = QStringLiteral("line %1: unknown key \"%2\"").arg(lineNumber).arg(key);
        }
    }
    if (!problem.isEmpty())
        return fail(problem);
    if (questions.empty() || questions.size() > 99)
        return fail(QStringLiteral("a lesson holds 1 to 99 questions"));
    header.setText(TotalQuestions, QString::number(questions.size()));

    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    output.write(header.bytes().data(), kRecordLength);
    for (const LessonRecord& record : questions)
        output.write(record.bytes().data(), kRecordLength);
    return output.flush() ? 0 : fail(QStringLiteral("cannot write %1").arg(output.fileName()));
}
