#pragma once

#include <QByteArray>
#include <QString>

// A lesson of `records` records: a header that the editor's header rules leave as it is, then
// questions that each name their own number.
QByteArray numberedLesson(int records, const QString& tag);
// The same with each question numbered by its place, as the editor numbers them.
QByteArray numberedByPlace(int records, const QString& tag);
// The lesson as Delete of record `deleted` leaves it.
QByteArray withoutRecord(const QByteArray& lesson, int deleted);
// The lesson with `records` laid over it from record `first` on, as a paste leaves it.
QByteArray pastedOver(const QByteArray& lesson, int first, const QByteArray& records);
// The lesson as Insert after record `shown` leaves it: a blank question, and the later ones a place
// down, each numbered by its new place.
QByteArray withQuestionInserted(const QByteArray& lesson, int shown);
// The lesson as Move Down of record `shown` leaves it.
QByteArray withQuestionMovedDown(const QByteArray& lesson, int shown);
// What the kill test pastes, and where: 100 records.
constexpr int kPastedAt = 3;
QByteArray pastedRecords();
