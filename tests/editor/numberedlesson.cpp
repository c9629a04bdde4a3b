#include "tests/editor/numberedlesson.h"

#include "common/lessonrecord.h"

QByteArray numberedLesson(int records, const QString& tag)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * lesson::kRecordLength);
    for (int r = 1; r <= records; ++r) {
        lesson::LessonRecord record;
        record.setText(lesson::Question, tag + QString::number(r));
        if (r == 1) {
            record.setText(lesson::FontSize, QStringLiteral("12"));
            record.setText(lesson::TotalQuestions, QStringLiteral("10"));
        }
        bytes.append(record.bytes().data(), lesson::kRecordLength);
    }
    return bytes;
}

QByteArray withoutRecord(const QByteArray& lesson, int deleted)
{
    return lesson.left(qsizetype(deleted - 1) * lesson::kRecordLength) +
           lesson.mid(qsizetype(deleted) * lesson::kRecordLength);
}
