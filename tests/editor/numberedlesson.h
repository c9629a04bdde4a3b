#pragma once

#include <QByteArray>
#include <QString>

// A lesson of `records` records: a header that the editor's header rules leave as it is, then
// questions that each name their own number.
QByteArray numberedLesson(int records, const QString& tag);
// The lesson as Delete of record `deleted` leaves it.
QByteArray withoutRecord(const QByteArray& lesson, int deleted);
