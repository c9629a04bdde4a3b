#include "common/lessoncheck.h"
#include "common/soundfilelookup.h"
#include "sound/wavfile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The spelling lesson's words are made by `quizlesson speak --say answer` (the sample_lessons
// target). The synthesiser's bytes change between its versions, so what is checked is what the
// command makes of any version: one spoken word a question, in the file its slot names.
TEST(SampleSounds, EverySpellingQuestionNamesASpokenWordAndNothingElseIsKept)
{
    const QString lesson = QStringLiteral(QUIZ_SAMPLE_LESSON_DIR "/spelling.txt");
    const QString folder = QFileInfo(lesson).absolutePath();
    const lesson::CheckedLesson checked = lesson::checkLessonFile(lesson, lesson::posixFileOps());
    ASSERT_TRUE(checked.runs());
    QStringList named;
    for (int k = 1; k <= checked.questionCount(); ++k) {
        const QString slot = checked.records[size_t(k)].text(lesson::QuestionSound);
        EXPECT_EQ(slot, QStringLiteral("SPELLING\\%1.WAV").arg(k, 2, 10, QLatin1Char('0')));
        const auto found = lesson::locateSoundFile(slot, folder);
        ASSERT_TRUE(found) << qPrintable(slot);
        named << QFileInfo(*found).fileName();

        auto wav = sound::WavFile::open(*found);
        ASSERT_TRUE(wav) << qPrintable(*found);
        EXPECT_EQ(wav->info().channels, 1);
        EXPECT_EQ(wav->info().samplerate, 22050);
        EXPECT_EQ(wav->info().format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        std::vector<float> samples(size_t(wav->info().frames));
        ASSERT_EQ(wav->read(samples.data(), wav->info().frames), wav->info().frames);
        double sum = 0;
        for (const float s : samples)
            sum += double(s) * s;
        const double seconds = double(samples.size()) / wav->info().samplerate;
        EXPECT_GT(std::sqrt(sum / double(samples.size())), 0.02) << qPrintable(*found) << " is silence";
        EXPECT_GT(seconds, 0.2) << qPrintable(*found);
        EXPECT_LT(seconds, 3.0) << qPrintable(*found);
    }
    const QStringList kept = QDir(folder + QStringLiteral("/spelling")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(kept, named);
}
