#pragma once

#include "common/lessonrecord.h"
#include "tests/support/tempfolder.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace support {

// The whole file; empty when there is none.
QByteArray contentsOf(const QString& path);

// A lesson file in a folder of its own that goes away with the object.
class TempLesson {
public:
    explicit TempLesson(const QByteArray& contents, const QString& fileName = QStringLiteral("lesson.txt"));
    QString path() const;
    QString folder() const { return m_dir->path(); }
    // Another file beside the lesson, such as a sound file; returns its path.
    QString addFile(const QString& name, const QByteArray& contents) const;
    QByteArray contents() const;

private:
    std::unique_ptr<TempFolder> m_dir;
    QString m_fileName;
};

// Writes lesson files from readable slot texts.
class LessonBuilder {
public:
    LessonBuilder& header(const QString& title, const QString& fontSize, const QString& introduction,
                          const QString& help, const QString& totalQuestions);
    LessonBuilder& question(const QString& question, const QString& correct, const QString& wrong1,
                            const QString& wrong2, const QString& wrong3, const QString& number,
                            const QString& questionSound = QString());
    LessonBuilder& record(const lesson::LessonRecord& record);

    std::vector<lesson::LessonRecord> records() const { return m_records; }
    QByteArray bytes() const;
    TempLesson write(const QString& fileName = QStringLiteral("lesson.txt")) const;

private:
    std::vector<lesson::LessonRecord> m_records;
};

} // namespace support
