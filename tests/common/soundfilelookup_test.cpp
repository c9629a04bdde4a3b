/*
 * Checks that locateSoundFile leads from a sound name written the Windows way, with any case,
 * backslashes or a drive, to the real file under the lesson folder. The fixture puts two files
 * there, and the tests compare answers with paths built from the same folder.
 */
#include "common/soundfilelookup.h"
#include "tests/support/lessonbuilder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace lesson;

class SoundFileLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(lesson.folder()).mkpath(QStringLiteral("Sounds/Animals"));
        lesson.addFile(QStringLiteral("dog.wav"), "x");
        lesson.addFile(QStringLiteral("Sounds/Animals/Cat.wav"), "x");
    }
    QString found(const QString& name) const
    {
        // A failed lookup becomes an empty string, which never equals a path from at().
        return locateSoundFile(name, lesson.folder()).value_or(QString());
    }
    QString at(const QString& relative) const { return lesson.folder() + QLatin1Char('/') + relative; }

    support::TempLesson lesson{QByteArray()};
};

TEST_F(SoundFileLookup, WindowsNamesFindTheirFilesFromTheLessonFolder)
{
    EXPECT_EQ(found(QStringLiteral("dog.wav")), at(QStringLiteral("dog.wav")));
    EXPECT_EQ(found(QStringLiteral("DOG.WAV")), at(QStringLiteral("dog.wav")));
    EXPECT_EQ(found(QStringLiteral("SOUNDS\\ANIMALS\\CAT.WAV")),
              at(QStringLiteral("Sounds/Animals/Cat.wav")));
    // The drive and the leading backslash are passed over, and the rest is looked up from the
    // lesson folder.
    EXPECT_EQ(found(QStringLiteral("C:\\SOUNDS\\ANIMALS\\CAT.WAV")),
              at(QStringLiteral("Sounds/Animals/Cat.wav")));
    EXPECT_EQ(found(QStringLiteral("\\Sounds\\Animals\\cat.wav")),
              at(QStringLiteral("Sounds/Animals/Cat.wav")));
    EXPECT_EQ(found(QStringLiteral("Sounds/Animals/Cat.wav")), at(QStringLiteral("Sounds/Animals/Cat.wav")));
    EXPECT_EQ(found(at(QStringLiteral("dog.wav"))), at(QStringLiteral("dog.wav"))) << "a Linux absolute path";
}

TEST_F(SoundFileLookup, NamesThatLeadNowhereFindNothing)
{
    // The last name uses the file dog.wav as if it were a folder.
    for (const char* name : {"", "   ", "cow.wav", "C:", "C:\\", "SOUNDS\\COW.WAV", "dog.wav\\x"})
        EXPECT_FALSE(locateSoundFile(QString::fromLatin1(name), lesson.folder())) << name;
}
