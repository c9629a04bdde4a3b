#include "tests/support/lessonbuilder.h"

#include <QFile>

#include <stdexcept>

namespace support {

using namespace lesson;

TempLesson::TempLesson(const QByteArray& contents, const QString& fileName)
    : m_dir(std::make_unique<TempFolder>()), m_fileName(fileName)
{
    if (!m_dir->isValid())
        throw std::runtime_error("no temporary folder");
    addFile(fileName, contents);
}

QString TempLesson::path() const
{
    return m_dir->filePath(m_fileName);
}

QString TempLesson::addFile(const QString& name, const QByteArray& contents) const
{
    QFile file(m_dir->filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write test file");
    return file.fileName();
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TempLesson::contents() const
{
    return contentsOf(path());
}

LessonBuilder& LessonBuilder::header(const QString& title, const QString& fontSize,
                                     const QString& introduction, const QString& help,
                                     const QString& totalQuestions)
{
    LessonRecord r;
    r.setText(Title, title);
    r.setText(FontSize, fontSize);
    r.setText(Introduction1, introduction);
    r.setText(Help1, help);
    r.setText(TotalQuestions, totalQuestions);
    return record(r);
}

LessonBuilder& LessonBuilder::question(const QString& question, const QString& correct, const QString& wrong1,
                                       const QString& wrong2, const QString& wrong3, const QString& number,
                                       const QString& questionSound)
{
    LessonRecord r;
    r.setText(Question, question);
    r.setText(QuestionSound, questionSound);
    r.setText(CorrectAnswer, correct);
    r.setText(WrongAnswer1, wrong1);
    r.setText(WrongAnswer2, wrong2);
    r.setText(WrongAnswer3, wrong3);
    r.setText(QuestionNumber, number);
    return record(r);
}

LessonBuilder& LessonBuilder::record(const LessonRecord& record)
{
    m_records.push_back(record);
    return *this;
}

QByteArray LessonBuilder::bytes() const
{
    QByteArray out;
    for (const LessonRecord& r : m_records)
        out.append(r.bytes().data(), kRecordLength);
    return out;
}

TempLesson LessonBuilder::write(const QString& fileName) const
{
    return TempLesson(bytes(), fileName);
}

} // namespace support
