#include "tests/editor/numberedlesson.h"

#include "common/lessonrecord.h"

#include <algorithm>

namespace {

lesson::LessonRecord recordAt(const QByteArray& lesson, int number)
{
    lesson::LessonRecord::Bytes raw;
    std::copy_n(lesson.constData() + qsizetype(number - 1) * lesson::kRecordLength, lesson::kRecordLength,
                raw.begin());
    return lesson::LessonRecord::fromBytes(raw);
}

QByteArray bytesOf(const lesson::LessonRecord& record)
{
    return QByteArray(record.bytes().data(), lesson::kRecordLength);
}

lesson::LessonRecord numberedAt(lesson::LessonRecord record, int place)
{
    record.setText(lesson::kSlotCount, QString::number(place - 1));
    return record;
}

} // namespace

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

QByteArray numberedByPlace(int records, const QString& tag)
{
    const QByteArray unnumbered = numberedLesson(records, tag);
    QByteArray bytes = unnumbered.left(lesson::kRecordLength);
    for (int r = 2; r <= records; ++r)
        bytes += bytesOf(numberedAt(recordAt(unnumbered, r), r));
    return bytes;
}

QByteArray pastedOver(const QByteArray& lesson, int first, const QByteArray& records)
{
    QByteArray bytes = lesson.left(qsizetype(first - 1) * lesson::kRecordLength) + records;
    return bytes + lesson.mid(bytes.size());
}

QByteArray withQuestionInserted(const QByteArray& lesson, int shown)
{
    QByteArray bytes = lesson.left(qsizetype(shown) * lesson::kRecordLength);
    bytes += bytesOf(numberedAt(lesson::LessonRecord(), shown + 1));
    const int records = int(lesson.size() / lesson::kRecordLength);
    for (int r = shown + 1; r <= records; ++r)
        bytes += bytesOf(numberedAt(recordAt(lesson, r), r + 1));
    return bytes;
}

QByteArray withQuestionMovedDown(const QByteArray& lesson, int shown)
{
    return lesson.left(qsizetype(shown - 1) * lesson::kRecordLength) +
           bytesOf(numberedAt(recordAt(lesson, shown + 1), shown)) +
           bytesOf(numberedAt(recordAt(lesson, shown), shown + 1)) +
           lesson.mid(qsizetype(shown + 1) * lesson::kRecordLength);
}

QByteArray pastedRecords()
{
    return numberedByPlace(101, QStringLiteral("pasted ")).mid(lesson::kRecordLength);
}
