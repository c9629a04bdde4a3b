#pragma once

#include <QDate>
#include <QString>

namespace runner {

// A file name for a saved certificate, made of the lesson's title, the learner's name and the
// date, with nothing in it that a file system or a shell would trip over.
QString certificateFileName(const QString& lessonTitle, const QString& learnerName, const QDate& date);

} // namespace runner
